/*
 * Maps modality, public-call flag and legal basis to the court's process code, and holds the
 * smaller code tables of the same layout. The year picks one of two rule sets; both run as ordered
 * tests in which the first match returns, so moving a test can change the result. The earlier set
 * compares whole texts, while the later one also looks for fragments. Roman numerals are generated
 * to build or recognise the legal-basis texts rather than listed one by one.
 */
#include "court/layouts/CodigosDispensa.h"

#include <QList>
#include <QPair>
#include <QRegularExpression>

namespace {

// Ignores case but not blanks or punctuation: a legal basis with a double space matches none of
// the whole-text rules.
bool Igual(const QString &a, const QString &b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Appended to the article text before a whole-text comparison, so its leading comma and space are
// part of the match.
const QString kLei14133 = QStringLiteral(", LEI 14.133/2021");

// The inciso numbers that "ART. 24, INCISO n" names in the table before 2020.
const int kIncisos2019[] = {1,  2,  3,  4,  5,  7,  8,  10, 11, 12, 14, 15, 16,
                            17, 18, 20, 21, 22, 23, 24, 25, 26, 27, 30, 31};

// The inciso that the text names after "INCISO ", the numeral taken whole; 0 when none in 1..34.
int IncisoNomeado(const QString &texto) {
    // The pattern is case-sensitive, so the text must already be in upper case. The greedy group
    // takes the complete numeral, so "XIV" is not mistaken for "X".
    static const QRegularExpression re(QStringLiteral("INCISO ([IVXLCDM]+)"));
    // With several incisos named, the lowest number wins: "INCISO XII E INCISO IV" gives 4. Zero
    // means none found so far.
    int menor = 0;
    for (auto it = re.globalMatch(texto); it.hasNext();) {
        const QString numeral = it.next().captured(1);
        // Comparing with generated numerals also discards malformed ones: "IIII" equals none of
        // them and is skipped.
        for (int n = 1; n <= 34; ++n)
            if (TCodigosDispensa::Romano(n) == numeral && (menor == 0 || n < menor))
                menor = n;
    }
    return menor;
}

} // namespace

// One "X" for each ten, then the unit from the table: 14 gives "X" + "IV", and 30 gives "XXX" with
// an empty unit. From 40 on, repeating "X" would no longer be correct, hence the upper limit.
QString TCodigosDispensa::Romano(int n) {
    if (n < 1 || n > 39)
        return {};
    static const char *const unidades[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    return QString(n / 10, QLatin1Char('X')) + QLatin1String(unidades[n % 10]);
}

std::optional<int> TCodigosDispensa::CodTipoProcesso(int exercicio, const QString &descModLei,
                                                     const QString &chamadaPub, const QString &artigoInciso) {
    return exercicio < 2020 ? CodTipoProcesso2019(descModLei, chamadaPub, artigoInciso)
                            : CodTipoProcesso2020(descModLei, chamadaPub, artigoInciso);
}

std::optional<int> TCodigosDispensa::CodTipoProcesso2019(const QString &descModLei, const QString &chamadaPub,
                                                         const QString &artigoInciso) {
    // Only a null flag becomes "N". An empty but non-null one stays empty and equals neither "S"
    // nor "N", so a non-requirement then ends without a code.
    const QString chamada = chamadaPub.isNull() ? QStringLiteral("N") : chamadaPub;
    if (Igual(descModLei, QStringLiteral("INEXIGIBILIDADE"))) {
        if (Igual(chamada, QStringLiteral("S")))
            return 1;
        if (Igual(chamada, QStringLiteral("N")))
            return 2;
    }
    if (!Igual(descModLei, QStringLiteral("DISPENSA")))
        return std::nullopt;
    // The public call takes precedence over the legal basis, which is not looked at in this case.
    if (Igual(chamada, QStringLiteral("S")))
        return 3;
    // The code is 4 plus the inciso: "ART. 24, INCISO V" gives 9 and XXXI gives 35. An inciso
    // outside the list, such as VI, gets no code.
    for (int n : kIncisos2019)
        if (Igual(artigoInciso, QStringLiteral("ART. 24, INCISO ") + Romano(n)))
            return 4 + n;
    if (Igual(artigoInciso, QStringLiteral("ART. 4, LEI 13.979/2020")))
        return 200;
    return std::nullopt;
}

std::optional<int> TCodigosDispensa::CodTipoProcesso2020(const QString &descModLei, const QString &chamadaPub,
                                                         const QString &artigoInciso) {
    // These two accept the word anywhere in the modality but only in upper case, whereas the next
    // test wants the whole text and ignores case.
    const bool contemInex = descModLei.contains(QLatin1String("INEXIGIBILIDADE"));
    const bool contemDisp = descModLei.contains(QLatin1String("DISPENSA"));
    const bool eInex = Igual(descModLei, QStringLiteral("INEXIGIBILIDADE"));
    // The fragment searches and the inciso pattern below are case-sensitive, so they use this
    // upper-case copy.
    const QString art = artigoInciso.toUpper();
    const QString chamada = (chamadaPub.isNull() ? QStringLiteral("N") : chamadaPub).toUpper();

    if (contemInex && chamada == QLatin1String("S"))
        return 1;
    if (contemInex && art.contains(QLatin1String("ART. 25")))
        return 2;
    // Tested before article 24, so a text that names both articles gives 4.
    if (contemDisp && art.contains(QLatin1String("ART. 17")))
        return 4;
    // Here each inciso from 1 to 34 is accepted, so XXXIV gives 38. If no inciso is recognised,
    // control goes on to the later rules instead of returning.
    if (contemDisp && art.contains(QLatin1String("ART. 24")))
        if (const int n = IncisoNomeado(art))
            return 4 + n;
    if (eInex && Igual(artigoInciso, QStringLiteral("ART. 30, LEI 13303/16")))
        return 100;
    if (contemDisp)
        for (int n = 1; n <= 18; ++n)
            if (Igual(artigoInciso, QStringLiteral("ART. 29, INCISO ") + Romano(n)))
                return 100 + n;
    if (eInex) {
        // Inciso III is absent because it is coded by its alíneas in the loop below, which fill
        // the gap between 301 and 310.
        const QList<QPair<QString, int>> art74 = {{QStringLiteral("I"), 300},
                                                  {QStringLiteral("II"), 301},
                                                  {QStringLiteral("IV"), 310},
                                                  {QStringLiteral("V"), 311}};
        for (const auto &[inciso, codigo] : art74)
            if (Igual(artigoInciso, QStringLiteral("ART. 74, INCISO ") + inciso + kLei14133))
                return codigo;
        // The letters A to H give 302 to 309; C, for example, is i = 2 and gives 304.
        for (int i = 0; i < 8; ++i)
            if (Igual(artigoInciso,
                      QStringLiteral("ART. 74, INCISO III, ALÍNEA \"%1\"").arg(QChar(u'A' + i)) + kLei14133))
                return 302 + i;
    }
    if (contemDisp) {
        for (int n = 1; n <= 3; ++n)
            if (Igual(artigoInciso, QStringLiteral("ART. 75, INCISO ") + Romano(n) + kLei14133))
                return 399 + n;
        for (int i = 0; i < 13; ++i)
            if (Igual(artigoInciso,
                      QStringLiteral("ART. 75, INCISO IV, ALÍNEA \"%1\"").arg(QChar(u'A' + i)) + kLei14133))
                return 403 + i;
        for (int n = 5; n <= 16; ++n)
            if (Igual(artigoInciso, QStringLiteral("ART. 75, INCISO ") + Romano(n) + kLei14133))
                return 411 + n;
        if (Igual(artigoInciso, QStringLiteral("ART. 4, LEI 13.979/2020")))
            return 200;
    }
    return std::nullopt;
}

int TCodigosDispensa::CodVeiculoPublicacao(const QString &tipoPubl) {
    static const char *const veiculos[] = {"DOU - Diário Oficial da União",
                                           "DOE - Diário Oficial do Estado",
                                           "DOM - Diário Oficial do Município",
                                           "Diário da Associação Goiana dos Municípios",
                                           "Placar da Prefeitura Municipal",
                                           "Site oficial do Município",
                                           "Jornal O Popular",
                                           "Jornal Diário da Manhã",
                                           "Jornal O Hoje"};
    // The code is the position in the list plus one, so reordering the list or inserting an entry
    // before the end changes existing codes. The loop bound must follow the list's length.
    for (int i = 0; i < 9; ++i)
        if (Igual(tipoPubl, QString::fromUtf8(veiculos[i])))
            return i + 1;
    return 9999;
}

int TCodigosDispensa::CodTipoResponsabilidade(const QString &nomeFase) {
    // Each phase is known by two spellings, and for the fifth the wording differs as well as the
    // number.
    static const QList<QPair<QStringList, int>> fases = {
        {{QStringLiteral("01- AUTORIZAÇÃO PARA ABERTURA DO PROCEDIMENTO DE DISPENSA OU INEXIGIBILIDADE"),
          QStringLiteral("1 - AUTORIZAÇÃO PARA ABERTURA DO PROCEDIMENTO DE DISPENSA OU INEXIGIBILIDADE")},
         1},
        {{QStringLiteral("02- COTAÇÃO DE PREÇOS"), QStringLiteral("2 - COTAÇÃO DE PREÇOS")}, 2},
        {{QStringLiteral("03- INFORMAÇÃO DE EXISTÊNCIA DE RECURSOS ORÇAMENTÁRIOS"),
          QStringLiteral("3 - INFORMAÇÃO DE EXISTÊNCIA DE RECURSOS ORÇAMENTÁRIOS")},
         3},
        {{QStringLiteral("04- RATIFICAÇÃO"), QStringLiteral("4 - RATIFICAÇÃO")}, 4},
        {{QStringLiteral("05- PUBLICAÇÃO EM ÓRGÃO OFICIAL"), QStringLiteral("5 - PUBLICAÇÃO")}, 5},
    };
    for (const auto &[nomes, codigo] : fases)
        for (const QString &n : nomes)
            if (Igual(nomeFase, n))
                return codigo;
    return -1;
}

// Expects a single letter in either case. Blanks are not removed, so "E " yields no code.
std::optional<int> TCodigosDispensa::CodTipoParecer(const QString &parecer) {
    const QString p = parecer.toUpper();
    if (p == QLatin1String("E") || p == QLatin1String("J") || p == QLatin1String("D") ||
        p == QLatin1String("I") || p == QLatin1String("O"))
        return 1;
    if (p == QLatin1String("T"))
        return 2;
    if (p == QLatin1String("C") || p == QLatin1String("M"))
        return 3;
    return std::nullopt;
}

std::optional<int> TCodigosDispensa::CodIbgeUF(const QString &uf) {
    static const QList<QPair<const char *, int>> ufs = {
        {"RO", 11}, {"AC", 12}, {"AM", 13}, {"RR", 14}, {"PA", 15}, {"AP", 16}, {"TO", 17},
        {"MA", 21}, {"PI", 22}, {"CE", 23}, {"RN", 24}, {"PB", 25}, {"PE", 26}, {"AL", 27},
        {"SE", 28}, {"BA", 29}, {"MG", 31}, {"ES", 32}, {"RJ", 33}, {"SP", 35}, {"PR", 41},
        {"SC", 42}, {"RS", 43}, {"MS", 50}, {"MT", 51}, {"GO", 52}, {"DF", 53}};
    // Surrounding blanks and case are ignored here, so " go " gives 52.
    const QString u = uf.trimmed().toUpper();
    for (const auto &[sigla, codigo] : ufs)
        if (u == QLatin1String(sigla))
            return codigo;
    return std::nullopt;
}
