#pragma once
// Shared pieces of the 2023 balance file tests: the balance fixture's database with the client record of
// the exercise 2023 and a second entity (the council, court organ 02), the 2023 generator and the 2024
// generator on the same database (both with the clock at 10 February 2024), and small row builders.
#include "generation/writers/BalancoFixture.h"
#include "generation/year2023/DmArqs_2023.h"

#include "foundation/data/ClientDataSet.h"
#include "foundation/db/FDConnection.h"

class Balanco2023TestBase : public BalancoTestBase {
protected:
    void SetUp() override {
        BalancoTestBase::SetUp();
        Exec("UPDATE CADCLI SET MEXER = '2023'");
        // the closing entry the run asks for, in the exercise
        Exec("UPDATE CONDIA_TCE SET DATAE = '2023-12-31'");
        Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, COD_UNID) VALUES (1, 2, "
             "'CAMARA MUNICIPAL', 2, 2, 1)");
        // The patrimonial unit and sub-unit of each entity's assets.
        for (int e : {1, 2}) {
            Exec(QStringLiteral("INSERT INTO PT_CADPATD (DB, CODIGO_DES, NAUNI_DES, EMPRESA_DES, PODER_DES, "
                                "ORGAO_DES, UNIDADE_DES) VALUES (1, %1, 'ALMOXARIFADO', %1, '0%1', '00%1', "
                                "'01')")
                     .arg(e));
            Exec(QStringLiteral("INSERT INTO PT_CADPATS (DB, CODIGO_SET, CODIGO_DES_SET, EMPRESA_SET) VALUES "
                                "(1, %1, %1, %1)")
                     .arg(e));
        }
    }
    std::unique_ptr<TDmArqs_2023> Novo2023() { return std::make_unique<TDmArqs_2023>(Contexto()); }
    // PFD's entities alike: the council shares the city hall's court organ and unit, and each has its own
    // entry of 1 March of `ano` on the deposits account 218810101 (title "CONSIGNACOES") of a sheet of
    // balance type 1: the city hall a credit of 300,00 of source 1.5 (detail 100), the council 40,00 of
    // source 1.7 (detail 100).
    void DepositosDeEntidadesIguais(int ano) {
        Exec("UPDATE TABEMPRESA SET CODAUDESP = 1, COD_UNID = 1 WHERE EMPRESA IN (1, 2)");
        Conta("218810101", "CONSIGNACOES", "F");
        const struct {
            int ug;
            const char *codigo, *valor;
        } lancamentos[] = {{1, "5", "300.00"}, {2, "7", "40.00"}};
        for (const auto &l : lancamentos) {
            Exec(QStringLiteral("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, %1, "
                                "%1, 5, 1)")
                     .arg(l.ug));
            Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, "
                                "FICHA_REC, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, %1, %2, 5, '%3-03-01', "
                                "'218810101', 0, %4, 5, '1', '%5', '100')")
                     .arg(9100 + l.ug)
                     .arg(l.ug)
                     .arg(ano)
                     .arg(QLatin1String(l.valor), QLatin1String(l.codigo)));
        }
    }
    // The 2024 generator on the 2023 database: the same data under the 2024 rules, the files named
    // for 2023.
    std::unique_ptr<TDmArqs_2024> Novo2024() { return std::make_unique<TDmArqs_2024>(Contexto()); }
    TContextoGeracao Contexto() {
        TContextoGeracao ctx;
        ctx.Conexao = conn.get();
        ctx.Progresso = &progresso;
        ctx.Hoje = [] { return QDate(2024, 2, 10); };
        return ctx;
    }

    // An asset of `empresa` on its own sub-unit, booked at `data` on `conta` with its acquisition
    // movement there.
    void Bem(int codigo, int empresa, const char *conta, const char *data, const char *valor,
             const char *descricao) {
        Exec(QStringLiteral(
                 "INSERT INTO PT_CADPAT (DB, CODIGO_PAT, EMPRESA_PAT, CODIGO_CPL_PAT, CODIGO_SET_PAT, "
                 "DATAE_PAT, DT_CONTABIL, VALAQU_PAT, ORIG_PAT, DISCR_PAT) VALUES (1, %1, %2, '%3', %2, "
                 "'%4', '%4', %5, 'C', '%6')")
                 .arg(codigo)
                 .arg(empresa)
                 .arg(QLatin1String(conta), QLatin1String(data), QLatin1String(valor),
                      QLatin1String(descricao)));
        Mov(codigo, conta, "A", valor, data);
    }
    void Mov(int codigo, const char *conta, const char *tipo, const char *valor, const char *data,
             const char *incorpora = "N") {
        Exec(QStringLiteral(
                 "INSERT INTO PT_MOVBEM (DB, CODIGO_PAT_MOV, CODIGO_CPL_MOV, TIPO_MOV, INCORPORA_MOV, "
                 "VALOR_MOV, VALOR_VENDA_MOV, DATA_MOV, DT_CONTABIL) VALUES (1, %1, '%2', '%3', '%4', %5, 0, "
                 "'%6', '%6')")
                 .arg(codigo)
                 .arg(QLatin1String(conta), QLatin1String(tipo), QLatin1String(incorpora),
                      QLatin1String(valor), QLatin1String(data)));
    }
    QVariant Escalar(const char *sql) { return conn->ExecSQLScalar(QLatin1String(sql)); }

    // The journal of both entities in the exercise `ano`: cash, receivables, retentions of an extra
    // sheet, compensated accounts, closing entries.
    void DiarioDasDuasEntidades(int ano) {
        const QByteArray a = QByteArray::number(ano);
        auto dia = [&a](const char *mmdd) { return a + '-' + mmdd; };
        Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, 1, 1, 5, 1)");
        Conta("111110100", "CAIXA", "F");
        Conta("113110101", "CREDITOS A RECEBER", "F");
        Conta("218810101", "CONSIGNACOES", "F");
        Conta("711100000", "GARANTIAS");
        Conta("712100000", "OBRIGACOES");
        Conta("631710000", "RP INSCRITOS");
        Conta("631100000", "RP A LIQUIDAR");
        for (int e : {1, 2}) {
            Lanc(e, "111110100", 0, dia("01-01").constData(), "1000.00", "0");
            Lanc(e, "111110100", 5, dia("06-01").constData(), "0", "300.00");
            Lanc(e, "111110100", 33, dia("12-31").constData(), "0", "50.00");
            Lanc(e, "113110101", 4, dia("04-01").constData(), "80.00", "0");
            Lanc(e, "711100000", 0, dia("01-01").constData(), "100.00", "0");
            Lanc(e, "712100000", 5, dia("03-01").constData(), "0", "60.00");
            Lanc(e, "631710000", 34, dia("12-31").constData(), "0", "10.00");
        }
        Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, "
                            "FICHA_REC, FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, 9001, 1, 5, '%1-03-01', "
                            "'218810101', 0, 300.00, 5, '1', '5', '100')")
                 .arg(ano));
    }

    // Carried-over commitment 77 of 2022 of `empresa` on its own unprocessed sheet `pk` (capital
    // expense 3.2.90.21, program 0002 of function 04.122, action 2001, unit 01001, creditor 1), `pago`
    // settled and paid in June 2023.
    void RestoAPagar(int pk, int empresa, const char *valor, const char *pago) {
        Exec(QStringLiteral("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, BALCO, RPROC) VALUES "
                            "(%1, 1, %1, %2, 'S', '321100000', 'N')")
                 .arg(pk)
                 .arg(empresa));
        Exec(
            QStringLiteral(
                "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FK_DESDIS, FK_DESFOR, FICHA, NEMPG, DATAE, VADEM, "
                "CATEC_ANT, CFPRO_ANT, CODLO_ANT, ANO_RESTO, CODIF) VALUES (1, %1, %1, %1, 1, %1, 77, "
                "'2022-05-01', %2, '3.2.90.21.00', '04.122.0002.2001', '01001', '2022', 1)")
                .arg(pk)
                .arg(QLatin1String(valor)));
        Exec(QStringLiteral("INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, DATAE, VADEM) VALUES (1, %1, %1, "
                            "'2023-06-01', %2)")
                 .arg(pk)
                 .arg(QLatin1String(pago)));
        Exec(QStringLiteral("INSERT INTO DESSUB (DB, PK_DESSUB, PKEMP, DTPAG, VAPAG) VALUES (1, %1, %1, "
                            "'2023-06-10', %2)")
                 .arg(pk)
                 .arg(QLatin1String(pago)));
    }
    void Credor() {
        Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME) VALUES (1, 1, 1, 'FORNECEDOR A')");
    }

    // Projects 1001 ("OBRA", budget 100, 40 committed, sheet 1) and 2001 ("MANUTENCAO", budget 200, 70
    // committed, sheet 2) of entity 1, each commitment on its sheet by number and by key: the same
    // program 0001, organ, unit, function 04, subfunction 122, number, element 3.3.90.30 and source
    // (group 1, code 5); they differ in their nature alone.
    void DuasAcoes() {
        const struct {
            int pk;
            const char *projativ, *nome, *dotacao, *empenhado;
        } acoes[] = {{1, "1001", "OBRA", "100", "40.00"}, {2, "2001", "MANUTENCAO", "200", "70.00"}};
        for (const auto &a : acoes) {
            Exec(QStringLiteral("INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME) VALUES (1, %1, "
                                "'%2', '%3')")
                     .arg(a.pk)
                     .arg(QLatin1String(a.projativ), QLatin1String(a.nome)));
            Exec(QStringLiteral("INSERT INTO TABACAO (DB, PK_TABACAO, FK_TABPROJATIV) VALUES (1, %1, %1)")
                     .arg(a.pk));
            if (a.pk == 2)
                Exec(
                    "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) VALUES "
                    "(1, 2, 2, 1, 'N', '01', '001', '01')");
            Exec(QStringLiteral(
                     "UPDATE DESDIS SET FK_TABACAO = %1, PROJATIV = '%2', PROGRAMA = '0001', FUNCAO = '04', "
                     "SUBFUNCAO = '122', CATEGORIA = '3', GRUPO = '3', MODALIDADE = '90', ELEMENTO = '30', "
                     "CATEC = '3.3.90.30.00', FONGRUPO = '1', FONCODIGO = '5', FK_TABUNIDADE = 1, CODLO = "
                     "'01001', CREDITO = 'OR', DOTAC = %3 WHERE PK_DESDIS = %1")
                     .arg(a.pk)
                     .arg(QLatin1String(a.projativ), QLatin1String(a.dotacao)));
            Exec(
                QStringLiteral("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, FK_DESDIS, VADEM, VINGRUPO, "
                               "CATEGORIA, GRUPO, MODALIDADE, ELEMENTO) VALUES (1, %1, %1, %1, %1, %2, '100', "
                               "'3', '3', '90', '30')")
                    .arg(a.pk)
                    .arg(QLatin1String(a.empenhado)));
        }
    }
};
