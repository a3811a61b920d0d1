// What the balance of the demo exercise 2021 reads beyond the 2020 journal groups: an entry of the city
// hall for the council as receiving organ, goods on the "123111000" accounts, a debt of kind "04", the
// city hall's stated negative result and journal rows with one side left null.
#include "DemoDataBalanco2021.h"

#include "DemoComum.h"

namespace demo {

void FillContabilBalanco2021(TFDConnection &c, int ano) {
    TDemoRandom r(kSeed + std::uint32_t(ano) * 19u + 11u);
    const struct {
        const char *balco, *titulo, *isf;
    } contas[] = {
        {"123111001", "Bens Móveis em Almoxarifado", "P"},
        {"351200000", "Transferências Concedidas - Repasse Recebido", "F"},
    };
    for (const auto &k : contas)
        if (c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM CONPLA_TCE WHERE BALCO = :B"),
                            {{"B", QLatin1String(k.balco)}})
                .toInt() == 0)
            Insert(c, "CONPLA_TCE",
                   {{"BALCO", QLatin1String(k.balco)},
                    {"TITCO", QString::fromUtf8(k.titulo)},
                    {"TIPO", "A"},
                    {"D_C", "D"},
                    {"IDENTIFICADOR_SUP_FINAN", QLatin1String(k.isf)}});
    int seq = 995000;
    const QVariant nulo = QVariant(QMetaType(QMetaType::QString));
    auto lanca = [&](int ug, int ie, const QDate &data, const char *balco, const QVariant &debito,
                     const QVariant &credito, const char *evento, const QVariant &recebedor) {
        Insert(c, "CONDIA_TCE",
               {{"PK_CONDIA_TCE", NewPk(c)},
                {"UG", ug},
                {"IE", ie},
                {"DATAE", data},
                {"BALCO", QLatin1String(balco)},
                {"DEBIT", debito},
                {"CREDI", credito},
                {"EVENTO", evento ? QVariant(QLatin1String(evento)) : nulo},
                {"ORGAORECEBEDOR", recebedor},
                {"SEQ_SAGRES", ++seq},
                {"DISCRI", QStringLiteral("Lançamento de balanço 2021")}});
    };
    const QVariant semValor = QVariant(QMetaType(QMetaType::Double));
    for (int ug : {1, 2}) {
        // goods kept in store: opening balance and a purchase whose credit side is left null
        lanca(ug, 1, QDate(ano, 1, 1), "123111001", Money(r, 2000, 9000), Cur(Currency()), nullptr, nulo);
        lanca(ug, 5, QDate(ano, 4, 12), "123111001", Money(r, 500, 3000), semValor, nullptr, nulo);
    }
    // the city hall's transfer to the council (court code 12), recorded by the city hall
    lanca(1, 5, QDate(ano, 6, 15), "351200000", Money(r, 10000, 40000), Cur(Currency()), "3.R.056",
          QStringLiteral("12"));

    // an external debt (kind "04") of the city hall
    const Currency ant = Amount(r, 100000, 400000), amort = Amount(r, 5000, 20000);
    const QVariant pk = NewPk(c);
    Insert(c, "ZUVGO_DIC",
           {{"PK_ZUVGO_DIC", pk},
            {"CODDIC", 21},
            {"DESCRICAO", QStringLiteral("Empréstimo externo para saneamento")},
            {"EMPRESA", kEntidadePrincipal},
            {"PODER", "02"},
            {"ORGAO", "002"},
            {"UNIDADE", "01"},
            {"TPLANCAMENTO", "04"},
            {"LEI", 1402},
            {"DTLEI", QDate(ano - 2, 5, 10)},
            {"VLCONTRATO", Cur(Currency())},
            {"VLSALDOANT", Cur(ant)},
            {"VLAMORTIZACAO", Cur(amort)},
            {"VLCANCELAMENTO", Cur(Currency())},
            {"VLENCAMPACAO", Cur(Currency())},
            {"VLATUALIZACAO", Cur(Currency())},
            {"VLSALDOATUAL", Cur(ant - amort)}});
    Insert(c, "ZUVGO_DIC_DETALHE",
           {{"PK_ZUVGO_DIC_DETALHE", NewPk(c)},
            {"CODDIC", 21},
            {"FK_ZUVGO_DIC", pk},
            {"MESREF", "09"},
            {"TPDETALHE", "01"},
            {"VLRDETALHE", Cur(amort)}});

    // the city hall closed the exercise with a deficit
    c.ExecSQL(QStringLiteral("UPDATE TABEMPRESA SET TIPORESULTADOPATRIMONIAL_TCE = 2, "
                             "VALORRESULTADOPATRIMONIAL_TCE = :V WHERE EMPRESA = :E"),
              {{"V", Cur(Currency::FromInt(-500))}, {"E", kEntidadePrincipal}});
}

} // namespace demo
