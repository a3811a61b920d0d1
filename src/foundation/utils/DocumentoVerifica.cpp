/*
 * Checks the two final digits of CPF and CNPJ numbers. The text is first reduced to its bare
 * characters, then the first digit is computed and compared, and the second is computed with the
 * first one appended to the values.
 */
#include "foundation/utils/DocumentoVerifica.h"

#include <vector>

namespace {
// The number without its punctuation, upper-cased; empty when a stray character is found.
QString plain(const QString &text, bool lettersAllowed) {
    QString out;
    for (QChar c : text) {
        if (c == '.' || c == '/' || c == '-' || c == ' ')
            continue;
        QChar u = c.toUpper();
        if ((u >= '0' && u <= '9') || (lettersAllowed && u >= 'A' && u <= 'Z'))
            out += u;
        else
            return QString();
    }
    return out;
}

// Weights fall by one from left to right; with the cycle on, 2 is followed by 9. A weighted sum of
// 162 leaves 8 modulo 11 and gives 3, while remainders 0 and 1 give 0.
int checkDigit(const std::vector<int> &values, int firstWeight, bool cycleToNine) {
    int sum = 0;
    int weight = firstWeight;
    for (int v : values) {
        sum += v * weight;
        --weight;
        if (cycleToNine && weight < 2)
            weight = 9;
    }
    int r = sum % 11;
    return r < 2 ? 0 : 11 - r;
}
} // namespace

bool TCPFVerifica::IsValid(const QString &Texto) const {
    const QString n = plain(Texto, false);
    if (n.size() != 11)
        return false;
    std::vector<int> v;
    for (int i = 0; i < 9; ++i)
        v.push_back(n[i].unicode() - '0');
    int d1 = checkDigit(v, 10, false);
    if (d1 != n[9].unicode() - '0')
        return false;
    v.push_back(d1);
    int d2 = checkDigit(v, 11, false);
    return d2 == n[10].unicode() - '0';
}

bool TCNPJVerifica::IsValid(const QString &Texto) const {
    const QString n = plain(Texto, true);
    // Letters pass the clean-up here, so the two check positions are tested apart. The length
    // comes first because it makes the indexing valid.
    if (n.size() != 14 || !n[12].isDigit() || !n[13].isDigit())
        return false;
    std::vector<int> v;
    for (int i = 0; i < 12; ++i)
        v.push_back(n[i].unicode() - '0');
    // Weights 2..9 from the right: the 12 characters start at 5, the 13 at 6.
    int d1 = checkDigit(v, 5, true);
    if (d1 != n[12].unicode() - '0')
        return false;
    v.push_back(d1);
    int d2 = checkDigit(v, 6, true);
    return d2 == n[13].unicode() - '0';
}
