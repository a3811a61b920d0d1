/*
 * Translates between state codes, their ordinals and the enum through one ordered list, and strips
 * texts down to their digits.
 */
#include "chart_of_accounts/PCASPUF.h"

#include "platform/Errors.h"

#include <QStringList>

namespace {
// Positions here are the TPCASPUF values, so the list and the enum must keep the same order: "AM"
// is at position 2, as is UfAM.
const QStringList &Estados() {
    static const QStringList estados = {
        QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AM"), QStringLiteral("AP"),
        QStringLiteral("BA"), QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"),
        QStringLiteral("GO"), QStringLiteral("MA"), QStringLiteral("MG"), QStringLiteral("MS"),
        QStringLiteral("MT"), QStringLiteral("PA"), QStringLiteral("PB"), QStringLiteral("PE"),
        QStringLiteral("PI"), QStringLiteral("PR"), QStringLiteral("RJ"), QStringLiteral("RN"),
        QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("RS"), QStringLiteral("SC"),
        QStringLiteral("SE"), QStringLiteral("SP"), QStringLiteral("TO")};
    return estados;
}
} // namespace

int OrdemPCASPUF(const QString &uf) {
    return Estados().indexOf(uf.toUpper());
}

TPCASPUF StrToPCASPUF(const QString &uf) {
    const int i = OrdemPCASPUF(uf);
    if (i < 0)
        throw EZuvError(QStringLiteral("Estado \"%1\" não reconhecido pelas regras do PCASP.").arg(uf));
    return static_cast<TPCASPUF>(i);
}

QString PCASPUFToStr(TPCASPUF uf) {
    return Estados().at(static_cast<int>(uf));
}

QString ApenasDigitos(const QString &texto) {
    QString r;
    // The range test keeps ASCII digits and drops digits of other scripts, which QChar::isDigit
    // would let through: "12.345-6" gives "123456".
    for (const QChar c : texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            r += c;
    return r;
}
