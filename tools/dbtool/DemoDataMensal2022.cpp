#include "DemoDataMensal2022.h"
#include "DemoComum.h"
#include "DemoDataMensal2023.h"

#include <tuple>

namespace demo {

// The laws of the exercise's monthly rules.
static void LeisMensal2022(TFDConnection &c, int ano) {
    // the reallocation law of the monthly demo, marked as such: it is reported in every month with
    // reallocations
    c.ExecSQL(QStringLiteral("UPDATE AUTORCAM SET LEI_REMANEJAMENTO = 'S' WHERE LEI = '1651' AND DB = :DB"),
              {{"DB", kDb}});
    // law 45 of the exercise: record "90" 004522 and its empty companion SUP004522.DOC
    Insert(c, "AUTORCAM",
           {{"PK_AUTORCAM", NewPk(c)},
            {"LEI", "45"},
            {"DTLEI", QDate(ano, 1, 28)},
            {"TIPOLEI", "SUP"},
            {"AUTPERC", Cur(Currency::FromInt(2))}});
    Insert(c, "CADDECRETO",
           {{"DECRETO", 4},
            {"DECRETONUM", "10"},
            {"DTLAN", QDate(ano, 3, 25)},
            {"LEI", "45"},
            {"DTLEI", QDate(ano, 1, 28)},
            {"TIPOMOV", "S"}});
    const int nlanc =
        c.ExecSQLScalar(QStringLiteral("SELECT MAX(NLANC) FROM DESALD WHERE DB = :DB"), {{"DB", kDb}})
            .toInt();
    Insert(c, "DESALD",
           {{"NLANC", nlanc + 1},
            {"FICHA", 101},
            {"DTLAN", QDate(ano, 3, 25)},
            {"VALOR", Cur(Currency::FromInt(4000))},
            {"IE", 3},
            {"DECRETO", 4}});
}

// The balance's rows of the exercise's rules: two bank accounts of the city hall closed, one on the
// exercise's first day (AFD leaves it out) and one at the end of June after its movements (AFD keeps
// it), and a receivable of each of the first three entities entered without a source of funds (AFR's
// records "11" put it under source 1, code 00, detail 000).
static void Balanco2022(TFDConnection &c, int ano) {
    auto reais = [](const char *v) { return Cur(Reais(v)); };
    const struct {
        TContaDemo conta;
        QDate encerramento;
    } encerradas[] = {{{"7009", "001", "12", "70090", "1", "111120101"}, QDate(ano, 1, 1)},
                      {{"7010", "001", "12", "70100", "2", "111120101"}, QDate(ano, 6, 30)}};
    int reg =
        c.ExecSQLScalar(QStringLiteral("SELECT MAX(REG) FROM ORDCAI WHERE DB = :DB"), {{"DB", kDb}}).toInt();
    for (const auto &[k, encerramento] : encerradas) {
        const qint64 det = ContaComDetalhe(c, ano, k, "", "800.00");
        c.ExecSQL(QStringLiteral("UPDATE DESCON SET DATA_ENCERRA = :F WHERE CONTA = :C AND DB = :DB"),
                  {{"F", encerramento}, {"C", QLatin1String(k.conta)}, {"DB", kDb}});
        if (encerramento.month() == 1)
            continue;
        // a deposit in February and the balance taken out in May
        const std::tuple<QDate, const char *, const char *> movimentos[] = {
            {QDate(ano, 2, 10), "150.00", "0.00"}, {QDate(ano, 5, 28), "0.00", "950.00"}};
        for (const auto &[data, credito, debito] : movimentos)
            Insert(c, "ORDCAI",
                   {{"REG", ++reg},
                    {"FK_DESCON_DETALHE", det},
                    {"CONTA", QLatin1String(k.conta)},
                    {"CONTAD", 1},
                    {"DTLAN", data},
                    {"CREDI", reais(credito)},
                    {"DEBIT", reais(debito)},
                    {"NOME", QStringLiteral("Movimento")}});
    }
    int seq = 985000;
    for (const int ug : {1, 2, 3})
        Insert(c, "CONDIA_TCE",
               {{"PK_CONDIA_TCE", NewPk(c)},
                {"UG", ug},
                {"IE", 4},
                {"DATAE", QDate(ano, 8, 12)},
                {"BALCO", "113110101"},
                {"DEBIT", reais("75.00")},
                {"CREDI", reais("0.00")},
                {"SEQ_SAGRES", ++seq},
                {"DISCRI", QStringLiteral("Crédito tributário inscrito sem fonte")}});
}

// The city hall's internal-control head and legal head (UOC's records 13 and 14), in one mandate from
// November of the year before to June: in office in March by their whole dates.
static void ResponsaveisMensal2022(TFDConnection &c, int ano) {
    const struct {
        const char *tipo, *nome, *cpf, *oab; // the CPF's first nine digits
    } pessoas[] = {{"5 - Controle Interno", "Helena Prado Vasconcelos", "318579640", nullptr},
                   {"6 - Jurídico", "Otávio Meireles Duarte", "527491830", "27415"}};
    for (const auto &x : pessoas) {
        const QVariant codigo =
            c.ExecSQLScalar(QStringLiteral("SELECT NEXT VALUE FOR GEN_RESPONSAVEIS_ID FROM RDB$DATABASE"));
        Insert(c, "RESPONSAVEIS",
               {{"EMPRESA", kEntidadePrincipal},
                {"CODIGO", codigo},
                {"NOME", QString::fromUtf8(x.nome)},
                {"CPF", Cpf(QLatin1String(x.cpf))},
                {"CARGO", QString::fromUtf8(x.tipo).mid(4)},
                {"TIPO_RESP", QString::fromUtf8(x.tipo)},
                {"MUNICIPIO", QString::fromUtf8(kMunicipio)},
                {"ESTADO", "GO"},
                {"ATIVO", "S"},
                {"DATA_INICIO", QDate(ano - 1, 11, 1)},
                {"DATA_FIM", QDate(ano, 6, 30)},
                {"ESCOLARIDADE", 12},
                {"OAB", x.oab ? QVariant(QLatin1String(x.oab)) : QVariant(QMetaType(QMetaType::QString))},
                {"UFOAB", x.oab ? QVariant("GO") : QVariant(QMetaType(QMetaType::QString))},
                {"RESP_EMP", "N"},
                {"RESP_LIQ", "N"},
                {"RESP_PAG", "N"}});
    }
}

void FillContabilMensal2022(TFDConnection &c, int ano) {
    FillContabilMensal2023(c, ano);
    int reg =
        c.ExecSQLScalar(QStringLiteral("SELECT MAX(REG) FROM ORDCAI WHERE DB = :DB"), {{"DB", kDb}}).toInt();
    const struct {
        TContaDemo conta;
        const char *detalhe;
    } contas[] = {{{"7007", "001", "12", "88888", "4", "114110200"}, " 0077 "},
                  {{"7008", "237", "0456", "99999", "5", "111115001"}, ""}};
    for (const auto &[k, detalhe] : contas) {
        const qint64 det = ContaComDetalhe(c, ano, k, detalhe, "2000.00");
        // the opening and a March deposit
        const std::pair<QDate, const char *> movimentos[] = {{QDate(ano, 1, 1), "2000.00"},
                                                             {QDate(ano, 3, 21), "125.50"}};
        for (const auto &[data, valor] : movimentos)
            Insert(c, "ORDCAI",
                   {{"REG", ++reg},
                    {"FK_DESCON_DETALHE", det},
                    {"CONTA", QLatin1String(k.conta)},
                    {"CONTAD", 1},
                    {"DTLAN", data},
                    {"CREDI", Cur(Reais(valor))},
                    {"DEBIT", Cur(Currency())},
                    {"NOME", QStringLiteral("Movimento")}});
    }
    LeisMensal2022(c, ano);
    ResponsaveisMensal2022(c, ano);
    Balanco2022(c, ano);
}

// The bank details as the 2022 register keeps them, the writers of the exercise reading them as they are:
// the source 869 spelt as its code 00 of then, and the opening of the account closed at the end of June
// entered as its movement of 1 January, whence the year's balances are taken.
void AcertaContasBancarias2022(TFDConnection &c, int ano) {
    c.ExecSQL(QStringLiteral("UPDATE DESCON_DETALHE SET FONCODIGO = '00' WHERE DB = :DB AND FONCODIGO = '869'"),
              {{"DB", kDb}});
    const QVariant det = c.ExecSQLScalar(
        QStringLiteral("SELECT FIRST 1 PK_DESCON_DETALHE FROM DESCON_DETALHE WHERE DB = :DB AND CONTA = '7010'"),
        {{"DB", kDb}});
    const int reg =
        c.ExecSQLScalar(QStringLiteral("SELECT MAX(REG) FROM ORDCAI WHERE DB = :DB"), {{"DB", kDb}}).toInt();
    Insert(c, "ORDCAI",
           {{"REG", reg + 1},
            {"FK_DESCON_DETALHE", det},
            {"CONTA", "7010"},
            {"CONTAD", 1},
            {"DTLAN", QDate(ano, 1, 1)},
            {"CREDI", Cur(Reais("800.00"))},
            {"DEBIT", Cur(Currency())},
            {"NOME", QStringLiteral("Saldo de abertura")}});
}

} // namespace demo
