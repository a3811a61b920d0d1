#pragma once
// Shared pieces of the 2023 file tests: the monthly fixture's database with the client record of the
// exercise 2023, the 2023 generator with its clock at 15 March 2023, and the 2024 generator on the same
// database, so that a test can show what the same rows give under the rules of 2024.
#include "generation/writers/MensalFixture.h"
#include "generation/year2023/DmArqs_2023.h"

#include <functional>

class Teste2023Base : public MensalTestBase {
protected:
    void SetUp() override {
        MensalTestBase::SetUp();
        Exec("UPDATE CADCLI SET MEXER = '2023'");
        Exec("UPDATE CONDIA_TCE SET DATAE = '2023-12-31'");
    }
    TContextoGeracao Contexto() {
        TContextoGeracao ctx;
        ctx.Conexao = conn.get();
        ctx.Progresso = &progresso;
        ctx.Hoje = [] { return QDate(2023, 3, 15); };
        return ctx;
    }
    std::unique_ptr<TDmArqs_2023> Novo2023() { return std::make_unique<TDmArqs_2023>(Contexto()); }
    std::unique_ptr<TDmArqs_2024> Novo2024() { return std::make_unique<TDmArqs_2024>(Contexto()); }
    // A planning run of the given files (the whole list when empty).
    bool Loa(TDmArqsBase &g, const QStringList &arquivos = {}) {
        QStringList lista;
        for (const QString &a : arquivos)
            lista << a + QStringLiteral(" - ARQUIVO");
        return g.Gera_arquivos("LOA", "1", Pasta(), "", false, false,
                               arquivos.isEmpty() ? g.ArquivosDisponiveis(QStringLiteral("LOA")) : lista);
    }
    // An action of program 0007 in unit 01001 (court codes 1 and 1): function 04, subfunction 122,
    // activity 2015, municipal sphere, target 3 in the first year, values in the first and last years.
    void Acao() {
        Exec("INSERT INTO TABPROGRAMA (DB, PK_TABPROGRAMA, PROGRAMA, TIPO, NOME, OBJETIVO, PUBLICO) "
             "VALUES (1, 1, '0007', 'P', 'GESTAO', 'MODERNIZAR', 'CIDADAOS')");
        Exec("INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME, INDICADOR, CODCADUNIMEDIDA) "
             "VALUES (1, 1, '2015', 'MANUTENCAO', 'SERVICOS', '1')");
        Exec("INSERT INTO PPA_ACOES (DB, EMPRESA, PODER, ORGAO, UNIDADE, TIPO_LANC, PROGRAMA, FUNCAO, "
             "SUBFUNCAO, PROJATIV, ESFERA, META1_FINAL, META2_FINAL, META3_FINAL, META4_FINAL, ANO1_FINAL, "
             "ANO2_FINAL, ANO3_FINAL, ANO4_FINAL) VALUES (1, 1, '01', '001', '01', 'NV', '0007', '04', "
             "'122', '2015', '10', 3, 0, 0, 0, 1500.50, 0, 0, 99.99)");
    }
    // A law of the plan register, published in the official gazette ("DO") under type 1.
    void Lei(const char *lei, const char *tipoLanc, const char *modulo, const QDate &dtLei,
             const QDate &dtPubl, const QVariant &dtIniAlt = QVariant(QMetaType(QMetaType::QDate))) {
        Insere("PPA_CADASTRO", {{"DB", 1},
                                {"LEI", QLatin1String(lei)},
                                {"DTLEI", dtLei},
                                {"TIPOPUB", "1"},
                                {"VEICPUBL", "DO"},
                                {"DTPUBL", dtPubl},
                                {"TIPO_LANC", QLatin1String(tipoLanc)},
                                {"MODULO", QLatin1String(modulo)},
                                {"DTINIALT", dtIniAlt}});
    }
    // A deposit line and a transfer line of each side of the city hall, every extra-budgetary flag stored
    // "s" in small letters, with in March of `ano` a receipt 5 (50,00), a transfer received 6 (40,00),
    // an annulment 7 of the receipt (20,00), a payment 81 (9,00), its annulment 82 (4,00) and a transfer
    // paid 83 (11,00), all on account 10.
    void LinhasExtraEmMinusculas(int ano) {
        Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 12, 'CONSORCIO', 12, "
             "12)");
        Exec("INSERT INTO TRANSFENTIDADE (DB, TRANSFENTIDADE, ENTIDADEORIGEM, ENTIDADEDESTINO) VALUES (1, 1, "
             "1, 12)");
        Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, TIPO_TCE, SUBTIPO_TCE, "
             "SEQ_TCE, BALCO) VALUES (1, 700, 1, 700, '01001', 'CAUCAO', '01', 1, '001', '218810')");
        Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, CODLO_EX, DESCRICAO, BALCO) "
             "VALUES (1, 701, 1, 701, '01001', 'REPASSES', '323710')");
        for (const auto &[tabela, ficha, extra, balco] :
             {std::tuple{"RECDIS", 70, 700, "218810000"}, std::tuple{"RECDIS", 71, 701, "323710000"},
              std::tuple{"DESDIS", 80, 700, "218810000"}, std::tuple{"DESDIS", 81, 701, "323710000"}})
            Insere(QLatin1String(tabela), {{"DB", 1},
                                           {QStringLiteral("PK_") + QLatin1String(tabela), ficha},
                                           {"FICHA", ficha},
                                           {"EMPRESA", 1},
                                           {"EXTRA", "s"},
                                           {"FICHA_EXTRA", extra},
                                           {"BALCO", QLatin1String(balco)}});
        ContaBancaria(10, "10", ano);
        DetalheContaBancaria(101, 10, "10", 1, "12345");
        // receipt 5 (50,00), transfer received 6 (40,00), annulment 7 of receipt 5 (20,00)
        for (const auto &[nlanc, ficha, valor, transf] :
             {std::tuple{5, 70, "50", QVariant()}, std::tuple{6, 71, "40", QVariant(1)},
              std::tuple{7, 70, "-20", QVariant()}})
            Insere("RECEIT",
                   {{"DB", 1},
                    {"NLANC", nlanc},
                    {"FICHA", ficha},
                    {"DTLAN", QDate(ano, 3, 12)},
                    {"CONTA", "10"},
                    {"CONTAD", 1},
                    {"FK_DESCON_DETALHE", 101},
                    {"TRANSFENTIDADE", transf}},
                   {}, {{"VAREC", QLatin1String(valor)}});
        for (const auto &[pkemp, ficha, transf] :
             {std::tuple{601, 80, QVariant()}, std::tuple{602, 81, QVariant(1)}})
            Insere("DESPES",
                   {{"DB", 1},
                    {"PK_DESPES", pkemp},
                    {"PKEMP", pkemp},
                    {"FICHA", ficha},
                    {"NEMPG", pkemp},
                    {"DATAE", QDate(ano, 3, 2)},
                    {"TPEM", "OR"},
                    {"TRANSFENTIDADE", transf}},
                   {}, {{"VADEM", "20"}});
        // payment 81 (9,00) and its annulment 82 (4,00), transfer paid 83 (11,00)
        for (const auto &[pk, seq, pkemp, valor] :
             {std::tuple{71, 81, 601, "9"}, std::tuple{72, 82, 601, "-4"}, std::tuple{73, 83, 602, "11"}})
            Insere("RATEIO_PAGAMENTO",
                   {{"DB", 1},
                    {"PK_RATEIO_PAGAMENTO", pk},
                    {"ORDPG", 900 + pk},
                    {"ORDPGSEQ", seq},
                    {"EMPRESA", 1},
                    {"PKEMP", pkemp},
                    {"NUMSUB", 1},
                    {"DTLAN", QDate(ano, 3, 12)},
                    {"CONTA", "10"},
                    {"CONTAD", 1}},
                   {}, {{"VALOR", QLatin1String(valor)}});
    }
    // The revenue code 11125001 (origin 1112500100, court heading 111250010).
    void Receitas() {
        Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, TIPO, CODRE_ORIGEM) VALUES (1, '11125001', 'IPTU', 'A', "
             "'1112500100')");
        Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, TIPO) VALUES (1, '1112500100', 'IMPOSTO PREDIAL', 'A')");
    }
    // A revenue row of 1000.00 on 11125001 and a dotation of 500.00 on 0007 / 04.122 / 2015 / 3.3.90.30
    // in unit 01001, both under the source group and code given (sheet `ficha`).
    void Orcamento(const QString &grupo, const QString &codigo, int ficha = 1) {
        Insere("RECORC",
               {{"DB", 1},
                {"FICHA", ficha},
                {"CODRE", "11125001"},
                {"EMPRESA", 1},
                {"PODERREC", "01"},
                {"ORGAOREC", "001"},
                {"UNIDADEREC", "01"},
                {"FONGRUPO", grupo},
                {"FONCODIGO", codigo}},
               {}, {{"TOTOR", "1000.00"}});
        Insere("DESORC",
               {{"DB", 1},
                {"PK_DESORC", ficha},
                {"FICHA", ficha},
                {"EMPRESA", 1},
                {"PODER", "01"},
                {"ORGAO", "001"},
                {"UNIDADE", "01"},
                {"PROGRAMA", "0007"},
                {"FUNCAO", "04"},
                {"SUBFUNCAO", "122"},
                {"PROJATIV", "2015"},
                {"CATEGORIA", "3"},
                {"GRUPO", "3"},
                {"MODALIDADE", "90"},
                {"ELEMENTO", "30"},
                {"FONGRUPO", grupo},
                {"FONCODIGO", codigo}},
               {}, {{"DOTAC", "500.00"}});
    }
    // A source of the budget of Orcamento and the code REC and DSP write for it under the rules of the
    // exercise and under those of the year it is compared with.
    struct TCasoFonte {
        const char *grupo, *codigo, *doAno, *doOutro;
    };
    using TNovoGeradorLoa = std::function<std::unique_ptr<TDmArqsBase>()>;
    // For each case, the budget under its source through both generators: the "11" records of REC and
    // DSP of exercise `ano` (the files' names) with the source code each gives.
    void ConfereFontesOrcamento(const QString &ano, std::initializer_list<TCasoFonte> casos,
                                const TNovoGeradorLoa &doAno, const TNovoGeradorLoa &doOutro) {
        Receitas();
        for (const TCasoFonte &c : casos) {
            SCOPED_TRACE(std::string(c.grupo) + "/" + c.codigo);
            Exec("DELETE FROM RECORC");
            Exec("DELETE FROM DESORC");
            Orcamento(QLatin1String(c.grupo), QLatin1String(c.codigo));
            for (bool doProprio : {true, false}) {
                SCOPED_TRACE(doProprio ? "the year's rules" : "the other year's rules");
                auto g = doProprio ? doAno() : doOutro();
                ASSERT_TRUE(Loa(*g, {"REC", "DSP"}));
                const QString fonte = QLatin1String(doProprio ? c.doAno : c.doOutro);
                EXPECT_EQ(Registros("REC" + ano + ".txt", "11"),
                          QStringList{Reg({"11", "01", "01", "111250010", fonte, "000000001000,00",
                                           Brancos(97), "000002"})});
                EXPECT_EQ(Registros("DSP" + ano + ".txt", "11"),
                          QStringList{Reg({"11", "0007", "01", "01", "04", "122", "2015", "339030", fonte,
                                           "000000000500,00", "000000000000,00", "000002"})});
            }
        }
    }
    // An analytic account of the court chart, of financial-surplus identifier `ident`.
    void ContaPlano(const char *balco, const char *ident = "F") {
        Insere("CONPLA_TCE", {{"DB", 1},
                              {"BALCO", balco},
                              {"TITCO", "CONTA"},
                              {"TIPO", "A"},
                              {"D_C", "D"},
                              {"IDENTIFICADOR_SUP_FINAN", ident}});
    }
    // Commitment `pkemp` (its number the key) of 2 March on sheet `ficha`, nature 3.3.90.30.01, creditor 1;
    // `literais` adds values pasted as literals (its value).
    void EmpenhoDeMaterial(int pkemp, int ficha, const QVariantMap &literais = {}) {
        Insere("DESPES",
               {{"DB", 1},
                {"PK_DESPES", pkemp},
                {"PKEMP", pkemp},
                {"FICHA", ficha},
                {"NEMPG", pkemp},
                {"DATAE", QDate(2023, 3, 2)},
                {"TPEM", "OR"},
                {"CATEGORIA", "3"},
                {"GRUPO", "3"},
                {"MODALIDADE", "90"},
                {"ELEMENTO", "30"},
                {"DESDOBRO", "01"},
                {"CODIF", 1}},
               {}, literais);
    }
    // A payment order of the city hall to creditor 1.
    void Ordem(int ordpg, int seq, const QDate &pago, const char *produ) {
        Insere("ORDPAG", {{"DB", 1},
                          {"PK_ORDPAG", ordpg},
                          {"ORDPG", ordpg},
                          {"ORDPGSEQ", seq},
                          {"EMPRESA", 1},
                          {"CODIF", 1},
                          {"DTPAG", pago},
                          {"PRODU", QLatin1String(produ)}});
    }
    // An apportionment row `pk` of order `ordpg` (sequence `seq`) over installment `numsub` of commitment
    // `pkemp` (its number the key), from account 10 by the document `cheque`.
    void Rateio(int pk, int ordpg, int seq, int pkemp, int numsub, const QDate &data, const char *valor,
                int cheque) {
        Insere("RATEIO_PAGAMENTO",
               {{"DB", 1},
                {"PK_RATEIO_PAGAMENTO", pk},
                {"ORDPG", ordpg},
                {"ORDPGSEQ", seq},
                {"EMPRESA", 1},
                {"PKEMP", pkemp},
                {"NUMSUB", numsub},
                {"NEMPG", pkemp},
                {"DTLAN", data},
                {"CONTA", "10"},
                {"CONTAD", 1},
                {"CHEQORDR", cheque},
                {"CHEQN", QString::number(cheque)}},
               {}, {{"VALOR", QLatin1String(valor)}});
    }
    // The lines of a file that begin with the record type.
    QStringList Registros(const QString &arquivo, const QString &tipo) const {
        QStringList out;
        for (const QString &l : Linhas(arquivo))
            if (l.startsWith(tipo))
                out << l;
        return out;
    }
    // A bank movement of the detail `detalhe`, part of the transfer `transferencia` when one is given.
    void MovimentoBanco(int reg, int detalhe, const QDate &data, const char *credito, const char *debito,
                        const QVariant &transferencia = QVariant()) {
        Insere("ORDCAI",
               {{"DB", 1},
                {"REG", reg},
                {"FK_DESCON_DETALHE", detalhe},
                {"DTLAN", data},
                {"FK_TRANSFERENCIA", transferencia}},
               {}, {{"CREDI", credito}, {"DEBIT", debito}});
        // the account and sub-account codes of its detail, as the register keeps them
        Exec(QStringLiteral("UPDATE ORDCAI O SET CONTA = (SELECT D.CONTA FROM DESCON_DETALHE D WHERE "
                            "D.PK_DESCON_DETALHE = O.FK_DESCON_DETALHE), CONTAD = (SELECT D.CONTAD FROM "
                            "DESCON_DETALHE D WHERE D.PK_DESCON_DETALHE = O.FK_DESCON_DETALHE) WHERE O.REG = %1")
                 .arg(reg));
    }
    // A transfer of `valor`; `contas` names its accounts (register codes or detail keys).
    void Transferencia(int pk, const QDate &data, const char *valor, const QVariantMap &contas) {
        Insere("TRANSFERENCIA", {{"DB", 1}, {"PK_TRANSFERENCIA", pk}, {"NTRANSF", pk}, {"DTLAN", data}},
               contas, {{"VALOR", valor}});
        // the codes of the details named by their keys, as the register keeps them
        for (const char *lado : {"ORIGEM", "DESTINO"}) {
            const QString chave = lado[0] == 'O' ? QStringLiteral("FK_FK_TRANSFERENCIA_CONTADORIG")
                                                 : QStringLiteral("FK_FK_TRANSFERENCIA_CONTADDEST");
            Exec(QStringLiteral("UPDATE TRANSFERENCIA T SET CONTA%1 = (SELECT D.CONTA FROM DESCON_DETALHE D WHERE "
                                "D.PK_DESCON_DETALHE = T.%2), CONTAD%1 = (SELECT D.CONTAD FROM DESCON_DETALHE D "
                                "WHERE D.PK_DESCON_DETALHE = T.%2) WHERE T.PK_TRANSFERENCIA = %3 AND T.CONTA%1 IS "
                                "NULL AND T.%2 IS NOT NULL")
                     .arg(QLatin1String(lado), chave)
                     .arg(pk));
        }
    }
    // A debt of the city hall's unit 01.001.`unidade` (law 45 of 10 June 2019, inscribed on 15 January
    // 2020), with its one instalment.
    void Divida(int pkdiv, const QVariantMap &extra, const char *unidade = "01") {
        Insere("DIVIDA",
               {{"DB", 1},
                {"PKDIV", pkdiv},
                {"NDIV", QString::number(pkdiv)},
                {"EMPRESA", 1},
                {"PODER", "01"},
                {"ORGAO", "001"},
                {"UNIDADE", unidade},
                {"LEI", "45"},
                {"LEI_DATA", QDate(2019, 6, 10)},
                {"DATA_INSCR", QDate(2020, 1, 15)}},
               extra);
        Insere("DIVIDA_PARCELA", {{"DB", 1}, {"PKDIVPARC", pkdiv}, {"PKDIV", pkdiv}});
    }
    void MovimentoDivida(int pkdiv, int tipo, const QDate &data, const char *valor) {
        Insere("DIVIDA_PARCELA_MOV", {{"DB", 1}, {"PKDIVPARC", pkdiv}, {"TIPO_LAN", tipo}, {"DTLAN", data}},
               {}, {{"VALOR", valor}});
    }
    // A monthly run of the given files that takes the accounting movement in.
    bool Gera(TDmArqsBase &g, const QStringList &arquivos,
              const QString &mes = QStringLiteral("03 - MARÇO")) {
        QStringList lista;
        for (const QString &a : arquivos)
            lista << a + QStringLiteral(" - ARQUIVO");
        return g.Gera_arquivos("MENSAL", "1", Pasta(), mes, false, false, lista);
    }
};
