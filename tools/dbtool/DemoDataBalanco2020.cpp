// The balance of the demo exercise 2020 reads the journal alone (the balance sheet, the permanent
// credits, the net worth): the journal rows of the groups the rest of the demo leaves empty, for the
// city hall, the council and the pension institute.
#include "DemoComum.h"

namespace demo {

void FillContabilBalanco2020(TFDConnection &c, int ano) {
    TDemoRandom r(kSeed + std::uint32_t(ano) * 17u + 9u);
    // account, title, attribute, side of its balance ('D' debit, 'C' credit)
    const struct {
        const char *balco, *titulo, *isf, *lado;
    } contas[] = {
        {"112510101", "Dívida Ativa Tributária a Receber", "P", "D"},
        {"121310101", "Créditos a Longo Prazo", "P", "D"},
        {"123110101", "Móveis e Utensílios", "P", "D"},
        {"123210101", "Edifícios", "P", "D"},
        {"123210198", "Imóveis a Alienar", "P", "D"},
        {"114110101", "Aplicações Financeiras de Liquidez Imediata", "F", "D"},
        {"114110102", "Aplicações Vinculadas", "P", "D"},
        {"632100000", "Restos a Pagar Processados", "F", "C"},
        {"222110100", "Empréstimos Internos", "P", "C"},
        {"222210100", "Empréstimos Externos", "P", "C"},
        {"237110100", "Superávits ou Déficits do Exercício", "P", "C"},
    };
    int seq = 990000;
    for (const auto &k : contas) {
        if (c.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM CONPLA_TCE WHERE BALCO = :B"),
                            {{"B", QLatin1String(k.balco)}})
                .toInt() == 0)
            Insert(c, "CONPLA_TCE",
                   {{"BALCO", QLatin1String(k.balco)},
                    {"TITCO", QString::fromUtf8(k.titulo)},
                    {"TIPO", "A"},
                    {"D_C", QLatin1String(k.lado)},
                    {"IDENTIFICADOR_SUP_FINAN", QLatin1String(k.isf)}});
        const bool devedora = k.lado[0] == 'D';
        for (int ug : {1, 2, 3}) {
            auto lanca = [&](int ie, const QDate &data, const Currency &valor, bool aumenta) {
                const bool debito = devedora == aumenta;
                Insert(c, "CONDIA_TCE",
                       {{"PK_CONDIA_TCE", NewPk(c)},
                        {"UG", ug},
                        {"IE", ie},
                        {"DATAE", data},
                        {"BALCO", QLatin1String(k.balco)},
                        {"DEBIT", Cur(debito ? valor : Currency())},
                        {"CREDI", Cur(debito ? Currency() : valor)},
                        {"SEQ_SAGRES", ++seq},
                        {"DISCRI", QStringLiteral("Lançamento de balanço")}});
            };
            // the opening balance, the year's increase (kind 5) and its decrease (receipts, kind 4)
            lanca(1, QDate(ano, 1, 1), Amount(r, 5000, 40000), true);
            lanca(5, QDate(ano, 5, 10), Amount(r, 1000, 9000), true);
            lanca(4, QDate(ano, 9, 20), Amount(r, 100, 900), false);
        }
    }
    // Up to 2020 the realizable assets count only on an extra-budget sheet: each entity's salary
    // advances are the entries of the allocation of its sheet "Adiantamentos a Pessoal".
    if (ano <= 2020) {
        for (int ug : {1, 2, 3}) {
            const int ficha = 8130 + ug, extra = 8130 + ug;
            Insert(c, "EXTRA",
                   {{"PK_EXTRA", NewPk(c)},
                    {"EMPRESA", ug},
                    {"EXTRA", extra},
                    {"BALCO", "113810"},
                    {"BALCO_TCE", "113810101"},
                    {"DESCRICAO", QStringLiteral("Adiantamentos a Pessoal")},
                    {"TIPOBALANCO_TCE", 1},
                    {"SUBTIPO_TCE", 1}});
            Insert(c, "DESDIS",
                   {{"PK_DESDIS", NewPk(c)},
                    {"FICHA", ficha},
                    {"EMPRESA", ug},
                    {"EXTRA", "S"},
                    {"FICHA_EXTRA", extra},
                    {"BALCO", "113810"}});
            c.ExecSQL(QStringLiteral("UPDATE CONDIA_TCE SET FICHA_DES = :F WHERE UG = :UG AND BALCO = '113810101'"),
                      {{"F", ficha}, {"UG", ug}});
        }
    }
}

} // namespace demo
