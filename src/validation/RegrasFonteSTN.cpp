// National-treasury source codes and complements by exercise.
#include "validation/Faixas.h"
#include "validation/RegrasCadastro.h"

#include "foundation/utils/Rotinas.h"
#include "platform/ValueText.h"

#include <QHash>
#include <QSet>

namespace {

// Tails of the national codes: up to 2021 "TTT.DDDD" (TTT tails with .0000 plus whole tails), from
// 2022 "TTT". Each exercise's list holds its tails once per leading digit.
struct TFinaisSTN {
    int De, Ate;
    QVector<int> Digitos; // leading digits
    const char *Ttt;      // three-digit tails (.0000 up to 2021)
    // In the rows from 2023 on, where Ttt is null, this holds the three-digit tails added to those
    // of the row before.
    const char *Inteiros; // whole tails TTTDDDD, up to 2021
};

// Rows must stay in year order without gaps: Finais walks them from the top, carries tails from
// one row into the next and stops at the first row that starts after the exercise. Before 2019
// that is the very first row, so the result is empty.
const QVector<TFinaisSTN> &TabelaFinais() {
    static const QVector<TFinaisSTN> t{
        {2019,
         2019,
         {1, 2},
         "001, 090, 111-117, 120-125, 130, 140, 150-152, 190, 211-215, 220, 230, 240, 250, 290, 311, 312, "
         "390, 410, "
         "420, 430, 450, 510, 520, 530, 540, 610, 620, 630, 910, 920, 930, 940, 950, 971, 972, 979, 980, 990",
         "1160040, 1160060, 1170040, 1170060, 4100111, 4100121, 4100131, 4100211-4100215, 4100221, 4100222, "
         "4100231, 4100232, 4100390, 4100511, 4100611, 4100621, 4200111, 4200121, 4200131, 4200211-4200215, "
         "4200221, 4200223, 4200231, 4200232, 4200390, 4200391, 4200511, 4200611, 4200621"},
        {2020,
         2020,
         {1, 2},
         "001, 090, 111-117, 120-125, 130, 140, 150-152, 190, 211-215, 220, 230, 240, 250, 290, 311, 312, "
         "390, 410, "
         "420, 430, 450, 510, 520, 530, 540, 550, 560, 610, 620, 630, 910, 920, 930, 940, 950, 961, 962, "
         "971, 972, "
         "979, 980, 990",
         "1160040, 1160060, 1170040, 1170060, 2142100, 2152100"},
        {2021,
         2021,
         {1, 2},
         "001, 090, 111-125, 129, 130, 140, 150-152, 190, 211-215, 220, 230, 240, 250, 290, 311, 312, 390, "
         "410, 420, "
         "430, 450, 460, 510, 520, 530, 540, 550, 560, 610, 620, 630, 910, 920, 930, 940, 950, 961, 962, "
         "971, 972, "
         "979, 980, 990",
         "1160040, 1160060, 1170040, 1170060, 1290040, 1290060, 2142100, 2152100"},
        {2022,
         2022,
         {1, 2, 9},
         "500, 501, 540-544, 550-553, 569-576, 599-604, 621, 622, 631-636, 659-661, 665, 669, 700-711, "
         "715-718, "
         "749-761, 799-803, 860-862, 869, 880, 898, 899",
         ""},
        {2023, 2023, {1, 2, 9}, nullptr, "502, 605, 662, 712-714, 719"},
        {2024, 2024, {1, 2, 9}, nullptr, "503, 720, 721"},
        // the list of 2025 serves every later exercise
        {2025, kAnoMax, {1, 2, 9}, nullptr, "545, 546, 722, 747, 748, 804"},
    };
    return t;
}

// The tails of an exercise: the whole tail number (TTTDDDD up to 2021, TTT from 2022), in order.
QVector<qint64> Finais(int exercicio) {
    TFaixas finais;
    for (const TFinaisSTN &l : TabelaFinais()) {
        if (l.De > exercicio)
            break;
        if (l.Ttt) { // a list of its own
            finais = TFaixas();
            if (l.De <= 2021) {
                // Tails written with three digits get four zeros behind them: 111 becomes 1110000,
                // on the same scale as whole tails such as 1160040.
                for (qint64 ttt : TFaixas(l.Ttt).Valores())
                    finais = finais.Com(TFaixas(QByteArray::number(ttt * 10000).constData()));
                finais = finais.Com(TFaixas(l.Inteiros));
            } else {
                finais = TFaixas(l.Ttt);
            }
        } else { // the previous exercise's tails and these
            // Thus 2024 is the 2022 list plus the additions of 2023 and of 2024.
            finais = finais.Com(TFaixas(l.Inteiros));
        }
        if (exercicio <= l.Ate)
            return finais.Valores();
    }
    return {};
}

QVector<int> Digitos(int exercicio) {
    for (const TFinaisSTN &l : TabelaFinais())
        if (exercicio >= l.De && exercicio <= l.Ate)
            return l.Digitos;
    return {};
}

// Puts the leading digit in front of the tail by arithmetic: digit 1 with tail 1110000 gives
// 11110000 in 2020, and digit 1 with tail 500 gives 1500 in 2022.
qint64 Codigo(int digito, qint64 fim, int exercicio) {
    return digito * (exercicio <= 2021 ? 10000000LL : 1000LL) + fim;
}

// The same code as Codigo gives, with dots and padding: digit 1 with tail 10000 is 1.001.0000 in
// 2021, and digit 1 with tail 500 is 1.500 in 2022. The padding restores the leading zeros that a
// number cannot hold.
QString Pontuado(int digito, qint64 fim, int exercicio) {
    if (exercicio <= 2021)
        return QStringLiteral("%1.%2.%3")
            .arg(digito)
            .arg(fim / 10000, 3, 10, QLatin1Char('0'))
            .arg(fim % 10000, 4, 10, QLatin1Char('0'));
    return QStringLiteral("%1.%2").arg(digito).arg(fim, 3, 10, QLatin1Char('0'));
}

const QVector<TFaixasAno> &TabelaComplementos() {
    static const QVector<TFaixasAno> t = [] {
        // Each list builds on the one before, so a code put in l2020 counts in every later year
        // too.
        const TFaixas l2020(
            "1111, 1121-1125, 1131, 1132, 1141, 1151, 2111, 2121-2125, 2131, 2132, 2141, 2151, "
            "3110, 3120");
        const TFaixas l2022 = l2020.Com("1001, 1002, 1070");
        const TFaixas l2023 = l2022.Com("3210, 3220");
        const TFaixas l2024 = l2023.Com("1010, 3101, 3111, 3121, 3201, 3202, 3211, 3221");
        const TFaixas l2025 = l2024.Com("2211, 2301-2309, 3130, 3140, 5001");
        return QVector<TFaixasAno>{{2020, 2021, l2020}, {2022, 2022, l2022},
                                   {2023, 2023, l2023}, {2024, 2024, l2024},
                                   {2025, 2025, l2025}, {2026, kAnoMax, l2025.Com("1071, 1072")}};
    }();
    return t;
}

// Dots are dropped, so "1.500" and "1500" both give 1500. Text without digits gives 0, which is in
// none of the national lists.
int Digitos0(const QString &f) {
    const QString d = SomenteNumeros(f);
    return StrToInt(d.isEmpty() ? QStringLiteral("0") : d);
}

} // namespace

QVector<qint64> TRegrasCadastro::CodigosSTN(int exercicio) {
    QVector<qint64> codigos;
    const QVector<qint64> finais = Finais(exercicio);
    for (int d : Digitos(exercicio))
        for (qint64 fim : finais)
            codigos.append(Codigo(d, fim, exercicio));
    return codigos;
}

// Counts each tail once, not once per leading digit: CodigosSTN holds twice as many codes from
// 2019 to 2021 and three times as many from 2022.
int TRegrasCadastro::QuantidadeFinaisSTN(int exercicio) {
    return int(Finais(exercicio).size());
}

// Takes the code dotted or plain, since only its digits are read. Exercises before 2019 have no
// list and accept every code. From 2019 on, text without digits reads as 0 and is refused.
bool TRegrasCadastro::VALIDA_FONTESTN(const QString &F) const {
    const int valor = Digitos0(F);
    const int ano = Exercicio();
    if (ano < 2019)
        return true;
    // Built on the first call that gets here and then kept, one set per exercise from 2019 to
    // 2025, so a lookup does not rebuild the lists.
    static const QHash<int, QSet<qint64>> listas = [] {
        QHash<int, QSet<qint64>> h;
        for (int a = 2019; a <= 2025; ++a) {
            const QVector<qint64> c = CodigosSTN(a);
            h.insert(a, QSet<qint64>(c.cbegin(), c.cend()));
        }
        return h;
    }();
    // Exercises after 2025 use the 2025 set; with the test for 2019 above, the key is always one
    // that was inserted.
    if (listas[std::min(ano, 2025)].contains(valor))
        return true;
    // Tail 762, and from 2026 tail 863, are accepted on top of the list with leading digit 1, 2 or
    // 9. CodigosSTN, its dotted twin and QuantidadeFinaisSTN do not hold them.
    if (ano >= 2025 && (valor == 1762 || valor == 2762 || valor == 9762))
        return true;
    return ano >= 2026 && (valor == 1863 || valor == 2863 || valor == 9863);
}

// From 2020 an empty complement reads as 0, which no list holds, so it is refused.
bool TRegrasCadastro::VALIDA_COMPL_FONTESTN(const QString &F) const {
    const int valor = Digitos0(F);
    const TFaixas *lista = ListaDoAno(TabelaComplementos(), Exercicio());
    // Before 2020 there is no complement list: every complement is taken as valid, as every national
    // code is before its first list.
    return !lista || lista->Contem(valor);
}

QStringList TRegrasCadastro::CodigosSTNPontuados(int exercicio) {
    QStringList codigos;
    const QVector<qint64> finais = Finais(exercicio);
    for (int d : Digitos(exercicio))
        for (qint64 fim : finais)
            codigos << Pontuado(d, fim, exercicio);
    return codigos;
}

QString TRegrasCadastro::RETORNA_LISTA_FONTE_STN() const {
    // From 2025 the list of 2025, without the codes the validation adds to it.
    QStringList itens;
    for (const QString &c : CodigosSTNPontuados(Exercicio()))
        itens << QLatin1Char('\'') + c + QLatin1Char('\'');
    return itens.join(QStringLiteral(", "));
}

// Builds the national code from the state's own fields and answers in three ways: empty when there
// is nothing to say, the built code when FONTE_STN is empty, or a question for the user when the
// two differ. Code and question come back through the same text, so the caller must tell them
// apart by whether it passed an empty FONTE_STN.
QString TRegrasCadastro::RETORNA_FONTE_STN_TCE(const QString &FONIDUSO, const QString &FONGRUPO,
                                               const QString &FONCODIGO, const QString &FONRO,
                                               const QString &FONTE_STN) const {
    QString c;
    if (Uf("MT") || Uf("RO"))
        c = FONGRUPO + QLatin1Char('.') + FONCODIGO;
    else if (Uf("RS"))
        c = FONGRUPO + QLatin1Char('.') + FONCODIGO.mid(1, 3);
    else if (Uf("CE") || Uf("PI") || Uf("BA"))
        c = QStringLiteral("1.") + FONGRUPO;
    else if (Uf("SE") || Uf("AL") || Uf("PA"))
        c = FONRO.left(1) + QLatin1Char('.') + FONRO.mid(1, 3);
    else
        c = FONIDUSO + QLatin1Char('.') + FONGRUPO;
    // A built code that the national list refuses is neither proposed nor compared. Before 2019
    // every code passes this test, so the comparison still takes place.
    if (!VALIDA_FONTESTN(c))
        return {};
    if (FONTE_STN.isEmpty())
        return c;
    if (FONTE_STN != c)
        return QStringLiteral("Fonte STN (") + FONTE_STN +
               QStringLiteral(") incompatível com a Fonte de Recurso (") + c +
               QStringLiteral(") informada. Continuar mesmo assim ?");
    return {};
}

// Gives the same three answers as RETORNA_FONTE_STN_TCE, for the complement. By state it is the
// first four characters of FONRO, the next four, or FONCODIGO whole: a FONRO of 15001001 gives
// 1500 or 1001.
QString TRegrasCadastro::RETORNA_COMPL_STN_TCE(const QString &FONCODIGO, const QString &FONRO,
                                               const QString &COMPLEMENTO_STN) const {
    QString k;
    if (Uf("PI") || Uf("BA") || Uf("MG") || Uf("RO") || Uf("RS") || Uf("MT") || Uf("MA"))
        k = FONRO.left(4);
    else if (Uf("CE") || Uf("SE") || Uf("AL") || Uf("PA") || Uf("PE"))
        k = FONRO.mid(4, 4);
    else
        k = FONCODIGO;
    const QString conflito = QStringLiteral("Complemento da Fonte STN (") + COMPLEMENTO_STN +
                             QStringLiteral(") incompatível com o Complemento da Fonte de Recurso (") + k +
                             QStringLiteral(") informado. Continuar mesmo assim ?");
    if (VALIDA_COMPL_FONTESTN(k)) {
        if (COMPLEMENTO_STN.isEmpty())
            return k;
        // Compared as numbers, so leading zeros make no difference.
        return StrToInt(COMPLEMENTO_STN) != StrToInt(k) ? conflito : QString();
    }
    // Unlike the source code, a refused complement is still compared with the one given, and a
    // difference raises the question; it is just never proposed.
    if (!COMPLEMENTO_STN.isEmpty() && StrToInt(COMPLEMENTO_STN) != StrToInt(k))
        return conflito;
    return {};
}
