#include "DemoComum.h"

#include "validation/RegrasCadastro.h"

namespace demo {

namespace {

QVariant Data(int ano, int mes, int dia) {
    return QDate(ano, mes, dia);
}

// One of each inconsistency the consistency report of the exercise lists, on sheets and commitments of
// their own (sheets from 8901, commitments from 99001) so that the rest of the demo stays as it is.
void PlantaInconsistencias(TFDConnection &c, int ano) {
    // a budget sheet with a negative appropriation balance
    const qint64 pkFicha = NewPk(c);
    Insert(c, "DESDIS",
           {{"PK_DESDIS", pkFicha},
            {"FICHA", 8901},
            {"EMPRESA", kEntidadePrincipal},
            {"EXTRA", "N"},
            {"FUNCAO", "04"},
            {"CATEGORIA", "3"},
            {"GRUPO", "3"},
            {"BALCO", "3.3.90.30"},
            {"DOTAC", Cur(Currency())},
            {"SATUA", Cur(*Currency::Parse("-1234.5"))}});
    // a commitment liquidated above what was committed
    const qint64 pkEmpenho = NewPk(c);
    Insert(c, "DESPES",
           {{"PK_DESPES", pkEmpenho},
            {"FK_DESDIS", pkFicha},
            {"PKEMP", 99001},
            {"FICHA", 8901},
            {"NEMPG", 99001},
            {"DATAE", Data(ano, 3, 2)},
            {"VADEM", Cur(Currency::FromInt(100))},
            {"VAPAG", Cur(Currency())},
            {"ANULA", Cur(Currency())},
            {"TPEM", "OR"}});
    const qint64 pkLiquidacao = NewPk(c);
    Insert(c, "VIEWLIQ",
           {{"PK_VIEWLIQ", pkLiquidacao},
            {"FK_DESPES", pkEmpenho},
            {"PKEMP", 99001},
            {"NUMSUB", 1},
            {"DATAE", Data(ano, 3, 3)},
            {"VADEM", Cur(Currency::FromInt(150))},
            {"LOGIN", "demo"}});
    // its instalment withholds 12,50 that no discount row carries
    Insert(c, "DESSUB",
           {{"PK_DESSUB", NewPk(c)},
            {"FK_VIEWLIQ", pkLiquidacao},
            {"PKEMP", 99001},
            {"NUMSUB", 1},
            {"VADEM", Cur(Currency::FromInt(150))},
            {"DESCO", Cur(*Currency::Parse("12.5"))}});
    // a commitment dated in the previous exercise, and one of extra-budget kind on a budget sheet
    Insert(c, "DESPES",
           {{"PK_DESPES", NewPk(c)},
            {"FK_DESDIS", pkFicha},
            {"PKEMP", 99002},
            {"FICHA", 8901},
            {"NEMPG", 99002},
            {"DATAE", Data(ano - 1, 12, 31)},
            {"VADEM", Cur(Currency::FromInt(80))},
            {"TPEM", "OR"}});
    Insert(c, "DESPES",
           {{"PK_DESPES", NewPk(c)},
            {"FK_DESDIS", pkFicha},
            {"PKEMP", 99003},
            {"FICHA", 8901},
            {"NEMPG", 99003},
            {"DATAE", Data(ano, 4, 1)},
            {"VADEM", Cur(Currency::FromInt(60))},
            {"TPEM", "EX"}});
    // a revenue entry dated in the next exercise
    const int nlanc =
        c.ExecSQLScalar(QStringLiteral("SELECT COALESCE(MAX(NLANC), 0) + 1 FROM RECEIT")).toInt();
    Insert(c, "RECEIT",
           {{"NLANC", nlanc},
            {"FICHA", 8902},
            {"DTLAN", Data(ano + 1, 1, 2)},
            {"VAREC", Cur(Currency::FromInt(5))}});
    // a paid payment order without commitments
    Insert(c, "ORDPAG",
           {{"PK_ORDPAG", NewPk(c)},
            {"ORDPG", 99001},
            {"ORDPGSEQ", 99001},
            {"COMP", "S"},
            {"EMPRESA", kEntidadePrincipal},
            {"DATAE", Data(ano, 5, 4)},
            {"VALOR", Cur(Currency::FromInt(10))}});
    // a revenue sheet whose variation control differs between the accounts and budget modules
    const QString codre =
        c.ExecSQLScalar(QStringLiteral("SELECT FIRST 1 CODRE FROM RECTAB WHERE DB = :DB AND TIPO = 'A' ORDER BY CODRE"),
                        {{"DB", kDb}})
            .toString();
    if (!codre.isEmpty()) {
        Insert(c, "RECDIS",
               {{"PK_RECDIS", NewPk(c)},
                {"FICHA", 8902},
                {"CODRE", codre},
                {"EMPRESA", kEntidadePrincipal},
                {"EXTRA", "N"},
                {"CONTR_VARIACAO", "1"}});
        Insert(c, "RECORC",
               {{"FICHA", 8902}, {"CODRE", codre}, {"EMPRESA", kEntidadePrincipal}, {"CONTR_VARIACAO", "2"}});
    }
}

} // namespace

// The national-treasury source catalogue of the exercise (FONTE_STN), one row per code of the court's
// list, as the suite's catalogue seeding leaves it; the bounds of the demo municipality; and one of
// each inconsistency of the consistency report.
void FillContabilValidacao(TFDConnection &c, int ano) {
    for (const QString &codigo : TRegrasCadastro::CodigosSTNPontuados(ano))
        Insert(c, QStringLiteral("FONTE_STN"),
               {{QStringLiteral("FONTE_STN"), codigo},
                {QStringLiteral("NOME"), QStringLiteral("Fonte ") + codigo}});
    Insert(c, "TABMUNICIPIO",
           {{"CODIGO", Ibge(QStringLiteral("529990"))},
            {"LATITUDE_MINIMA", Cur(*Currency::Parse("-16.8"))},
            {"LATITUDE_MAXIMA", Cur(*Currency::Parse("-16.55"))},
            {"LONGITUDE_MINIMA", Cur(*Currency::Parse("-49.45"))},
            {"LONGITUDE_MAXIMA", Cur(*Currency::Parse("-49.1"))}});
    PlantaInconsistencias(c, ano);
}

// The court's revenue-source links of GO (TABRECEITA_FONTE of TCE_PCASP.FDB): the sources each group of
// revenues may take, from 2022 on.
void FillPcaspValidacao(TFDConnection &c) {
    struct TVinculo {
        const char *codre, *frg, *frc, *vingrupo;
    };
    const TVinculo vinculos[] = {
        {"1.1.1.2.50.0.1", "1", "1500", "100"}, {"1.1.1.2.50.0.1", "1", "1501", "100"},
        {"1.7.1.1.51.0.1", "1", "1540", "100"}, {"1.7.1.1.52.0.1", "1", "1550", "100"},
        {"1.7.1.3.50.0.1", "1", "1600", "200"}, {"1.1.1.3.03.1.1", "1", "1500", "100"},
    };
    for (int ano = 2022; ano <= 2026; ++ano)
        for (const TVinculo &v : vinculos)
            c.ExecSQL(
                QStringLiteral("INSERT INTO TABRECEITA_FONTE (CODRE, EXERCICIO, UF, FONTE_ORIGEM, FRG, FRC, "
                               "VINGRUPO) VALUES (:C, :E, 'GO', 'N', :G, :F, :V)"),
                QVariantMap{{"C", v.codre},
                            {"E", QString::number(ano)},
                            {"G", v.frg},
                            {"F", v.frc},
                            {"V", v.vingrupo}});
}

} // namespace demo
