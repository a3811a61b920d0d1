#include "DemoDataMensal2020.h"
#include "DemoComum.h"

namespace demo {

void FillContabilMensal2020(TFDConnection &c, int ano) {
    const QDate inicio(ano - 1, 11, 15), fim(ano, 3, 31);
    c.ExecSQL(QStringLiteral("UPDATE RESPONSAVEIS SET DATA_INICIO = :I, DATA_FIM = :F WHERE DB = :DB AND "
                             "EMPRESA = :E AND SUBSTRING(TIPO_RESP FROM 1 FOR 1) IN ('1', '2', '3', '4', '5', '6', "
                             "'8')"),
              {{"I", inicio}, {"F", fim}, {"DB", kDb}, {"E", kEntidadePrincipal}});
    // their successors as manager and accountant, from 1 April to the end of the exercise
    const struct {
        const char *nome, *cpf, *tipo, *cargo;
    } sucessores[] = {{"Otávio Ramos Sucessor", "52187439", "1 - Gestor/Ordenador Despesa", "Gestor"},
                      {"Lúcia Teles Sucessora", "61398275", "2 - Contador", "Contador(a)"}};
    for (const auto &s : sucessores)
        Insert(c, "RESPONSAVEIS",
               {{"EMPRESA", kEntidadePrincipal},
                {"CODIGO", c.ExecSQLScalar(QStringLiteral("SELECT COALESCE(MAX(CODIGO), 0) + 1 FROM RESPONSAVEIS "
                                                          "WHERE DB = :DB AND EMPRESA = :E"),
                                           {{"DB", kDb}, {"E", kEntidadePrincipal}})},
                {"NOME", QString::fromUtf8(s.nome)},
                {"CPF", Cpf(QLatin1String(s.cpf) + QLatin1String("1"))},
                {"CARGO", QString::fromUtf8(s.cargo)},
                {"TIPO_RESP", QString::fromUtf8(s.tipo)},
                {"MUNICIPIO", QString::fromUtf8(kMunicipio)},
                {"ESTADO", "GO"},
                {"ATIVO", "S"},
                {"DATA_INICIO", QDate(ano, 4, 1)},
                {"DATA_FIM", QDate(ano, 12, 31)},
                {"ESCOLARIDADE", 12},
                {"RESP_EMP", "N"},
                {"RESP_LIQ", "N"},
                {"RESP_PAG", "N"}});
    // the source 869 of a bank detail is code 00 in the court's tables of 2020 and 2021
    if (ano >= 2020)
        c.ExecSQL(QStringLiteral("UPDATE DESCON_DETALHE SET FONCODIGO = '00' WHERE DB = :DB AND FONCODIGO = '869'"),
                  {{"DB", kDb}});

    // contract C0001 of the March commitments, signed on 2 March for the year
    c.ExecSQL(QStringLiteral(
                  "UPDATE CONTRATOS SET OBJETO = :O, DTASSI = :D, VIGENI = :D, VIGENF = :F, DTPUBL = :P, "
                  "VALCON = 40000, MODALI = 'PREGÃO', PROCLIC = '000002/20', NPROLI = '2020000002', "
                  "BALCO_DEBITO = '712110000', TIPOCO = '01', TIPOCOOBRA = '01', NUMANU = '1', DTANULA = :A "
                  "WHERE DB = :DB AND CODIGO = 'C0001'"),
              {{"O", QStringLiteral("Aquisição de material de expediente")},
               {"D", QDate(ano, 3, 2)},
               {"F", QDate(ano, 12, 31)},
               {"P", QDate(ano, 3, 4)},
               {"A", QDate(ano, 3, 27)},
               {"DB", kDb}});
    Insert(c, "CONTRATOS_OBRA", {{"CONTRATO", "C0001"}, {"CODOBRA", 1}});
    const struct {
        const char *termo, *historico;
        QDate data;
        QVariant encerramento;
        int valor;
    } termos[] = {{"00001/20", "PRORROGAÇÃO DE PRAZO", QDate(ano, 3, 16), QDate(ano + 1, 3, 31), 0},
                  {"00002/20", "ACRÉSCIMO", QDate(ano, 3, 20), QVariant(), 5000},
                  {"00000/00", "RESCISÃO", QDate(ano, 3, 27), QVariant(), -2000}};
    for (const auto &t : termos)
        Insert(c, "CONTRATOSADITAMENTO",
               {{"PK_CONTRATOSADITAMENTO", NewPk(c)},
                {"CONTRATO", "C0001"},
                {"TERMO", QLatin1String(t.termo)},
                {"TIPOHIST", QString::fromUtf8(t.historico)},
                {"DTLAN", t.data},
                {"DATAABERTURA", t.data},
                {"DATAENCERRAMENTO", t.encerramento},
                {"VALOR", Cur(Currency::FromInt(t.valor))}});
    // the commitment annulled with the cancellation
    Insert(c, "DESPES",
           {{"PK_DESPES", NewPk(c)},
            {"PKEMP", 1090},
            {"PKEMPA", 1001},
            {"FICHA", 101},
            {"NEMPG", 1090},
            {"DATAE", QDate(ano, 3, 27)},
            {"VADEM", Cur(Currency::FromInt(-2000))},
            {"TPEM", "GL"},
            {"CODIF", 2},
            {"CONTRATO", "C0001"},
            {"TERMO", "00000/00"}});
}

} // namespace demo
