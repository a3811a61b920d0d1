#pragma once
// Shared pieces of the 2023 file tests: the monthly fixture's database with the client record of the
// exercise 2023, the 2023 generator with its clock at 15 March 2023, and the 2024 generator on the same
// database, so that a test can show what the same rows give under the rules of 2024.
#include "generation/writers/MensalFixture.h"
#include "generation/year2023/DmArqs_2023.h"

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
    }
    // A transfer of `valor`; `contas` names its accounts (register codes or detail keys).
    void Transferencia(int pk, const QDate &data, const char *valor, const QVariantMap &contas) {
        Insere("TRANSFERENCIA", {{"DB", 1}, {"PK_TRANSFERENCIA", pk}, {"NTRANSF", pk}, {"DTLAN", data}},
               contas, {{"VALOR", valor}});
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
