/*
 * Turns typed text into the progressive display form of a CNPJ or CPF and checks the two trailing
 * check digits. Both masks first reduce the text to its digits; formatting then hands the original
 * text, the digits and a table of groups to one shared helper, while validation works on the
 * digits alone. Nothing is kept between calls.
 */
#include "court/client/windows/Mascaras.h"

#include "foundation/utils/StringUtils.h"

namespace {

// The groups must be listed in ascending order of end position, since each one starts where the
// one before it ended.
struct TGrupo {
    int fim;         // digits up to here belong to the group
    QChar separador; // written after the group once it is complete and more may follow
};

// Progressive form: the digits split by the groups; a separator after each complete group that is
// not the last; more digits than the mask holds stay unformatted.
QString Progressivo(const QString &texto, const QString &d, std::initializer_list<TGrupo> grupos, int total) {
    // Text without digits comes back as typed, so a lone separator or blank is not erased.
    if (texto.trimmed().isEmpty() || d.isEmpty())
        return texto;
    // The loop copies nothing past the last group's end, so without this exit the surplus digits
    // would vanish from the result.
    if (d.size() > total)
        return d;
    QString r;
    int inicio = 0;
    for (const TGrupo &g : grupos) {
        if (d.size() <= inicio)
            break;
        r += d.mid(inicio, g.fim - inicio);
        // The separator appears as soon as its group is full: CNPJ digits "11222" give "11.222.",
        // while "1122" gives "11.22". The last group has a null separator, so a full number ends
        // in a digit.
        if (d.size() >= g.fim && !g.separador.isNull())
            r += g.separador;
        inicio = g.fim;
    }
    return r;
}

// Reads the first character, so the text must not be empty; the callers test the length first.
bool TodosIguais(const QString &d) {
    return d.count(d.at(0)) == d.size();
}

int Dig(const QString &d, int i) {
    return d.at(i).digitValue();
}

} // namespace

QString TMascaraCNPJ::ApenasNumeros(const QString &texto) const {
    return TStringUtils::GetNumeros(texto, true, true);
}

QString TMascaraCNPJ::Formatar(const QString &texto) const {
    return Progressivo(texto, ApenasNumeros(texto),
                       {{2, QLatin1Char('.')},
                        {5, QLatin1Char('.')},
                        {8, QLatin1Char('/')},
                        {12, QLatin1Char('-')},
                        {14, QChar()}},
                       14);
}

bool TMascaraCNPJ::IsValido(const QString &texto) const {
    const QString d = ApenasNumeros(texto);
    // Repeated digits are refused explicitly because some pass the arithmetic: eleven or fourteen
    // zeros give sums of 0 and so check digits 0 and 0.
    if (texto.trimmed().isEmpty() || d.size() != 14 || TodosIguais(d))
        return false;
    int s1 = 0, s2 = 0;
    static const int p1[] = {6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9};
    static const int p2[] = {5, 6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int i = 0; i < 12; ++i)
        s1 += Dig(d, i) * p1[i];
    for (int i = 0; i < 13; ++i)
        s2 += Dig(d, i) * p2[i];
    // A remainder of 10 becomes 0. For 11.222.333/0001-81 the sums are 96 and 166, whose
    // remainders 8 and 1 match the last two digits. The second sum includes the first check digit,
    // at weight 9.
    return s1 % 11 % 10 == Dig(d, 12) && s2 % 11 % 10 == Dig(d, 13);
}

QString TMascaraCPF::ApenasNumeros(const QString &texto) const {
    return TStringUtils::GetNumeros(texto, true, true);
}

QString TMascaraCPF::Formatar(const QString &texto) const {
    return Progressivo(texto, ApenasNumeros(texto),
                       {{3, QLatin1Char('.')}, {6, QLatin1Char('.')}, {9, QLatin1Char('-')}, {11, QChar()}},
                       11);
}

bool TMascaraCPF::IsValido(const QString &texto) const {
    const QString d = ApenasNumeros(texto);
    if (texto.trimmed().isEmpty() || d.size() != 11 || TodosIguais(d))
        return false;
    int s1 = 0, s2 = 0;
    for (int i = 0; i < 9; ++i)
        s1 += Dig(d, i) * (i + 1);
    // For 123.456.789-09 the weights 1 to 9 give 285, remainder 10, hence digit 0.
    const int dv1 = s1 % 11 % 10;
    for (int i = 1; i < 9; ++i)
        s2 += Dig(d, i) * i;
    // The computed first check digit, not the typed one, enters the second sum; a wrong typed one
    // fails the comparison below anyway. In the same example the sum is 240 + 0 * 9, remainder 9.
    s2 += dv1 * 9;
    return dv1 == Dig(d, 9) && s2 % 11 % 10 == Dig(d, 10);
}
