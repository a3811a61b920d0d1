#pragma once
// The 2018 monthly tests' fixture: the 2019 monthly fixture's units, sheet and supplier under the
// exercise 2018, with unit 02 of the city hall and builders of bank accounts and transfers.
#include "generation/year2018/Fixture2018.h"
#include "generation/year2019/Mensal2019Fixture.h"

// The codes of log rows "code|kind|file|line|problem".
inline QStringList Codigos(const QStringList &log) {
    QStringList out;
    for (const QString &r : log)
        out << r.section(u'|', 0, 0);
    return out;
}

class Mensal2018Base : public Teste2018Sobre<Mensal2019Base> {
protected:
    void SetUp() override {
        Teste2018Sobre<Mensal2019Base>::SetUp();
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP, "
             "CODTCE) VALUES (2, 1, '01', '001', '02', '01002', 'FAZENDA', 2, '01')");
    }
    // A commitment of 10 March 2018 on sheet 1, element 3.1.90.`elemento`.00.
    void Empenho2018(int pk, int nempg, const QString &elemento, const QString &valor, QVariantMap extra = {}) {
        extra.insert(QStringLiteral("DATAE"), QDate(2018, 3, 10));
        Empenho(pk, nempg, elemento, valor, extra);
    }
    // Contract `codigo` of 2018 (number "12"), in unit 01003, signed on 2 March 2018.
    void Contrato2018(int pk, const QString &codigo, QVariantMap extra = {}) {
        const QVariantMap ano{{"ANO", "2018"},
                              {"VIGENI", QDate(2018, 3, 2)},
                              {"VIGENF", QDate(2018, 12, 31)},
                              {"DTPUBL", QDate(2018, 3, 3)},
                              {"PROCLIC", "000123/18"}};
        for (auto it = ano.cbegin(); it != ano.cend(); ++it)
            if (!extra.contains(it.key()))
                extra.insert(it.key(), it.value());
        Contrato(pk, codigo, extra);
    }
    // Deduction by court code 91118.01.1.1 of revenue line 2 ("95" code, unit 01002) collected back by 8.00
    // on 5 March, an annulment of revenue, on bank account 20 whose check digit is a letter (detail 201).
    void DeducaoAnulada() {
        Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO) VALUES (1, '9511250010', 'DEDUCAO', 'A')");
        Insere("RECDIS", {{"DB", 1}, {"PK_RECDIS", 2}, {"FICHA", 2}, {"CODRE", "9511250010"}, {"EMPRESA", 1},
                          {"EXTRA", "N"}, {"CODLOREC", "01002"}});
        Insere("RECORC_DEDUCOES", {{"DB", 1}, {"FICHA", 50}, {"CODRE", "11125001"}, {"CODRE_REF", "9511250010"},
                                   {"COD_TCE", "91118.01.1.1"}, {"NOMRE_TCE", "DEDUCAO"}},
               {}, {{"VALOR", "40"}});
        // an ordinary bank account whose check digit is a letter
        ContaBancaria(20, "20", 2018, {{"DV_CONTA_XML", "X"}});
        Detalhe(201, 20);
        // a deduction collected back: an annulment of revenue
        Insere("RECEIT", {{"DB", 1}, {"NLANC", 1}, {"FICHA", 2}, {"DTLAN", QDate(2018, 3, 5)}, {"CONTA", "20"},
                          {"CONTAD", 1}, {"FICHADEDUZ", 50}},
               {}, {{"VAREC", "8"}});
    }
    // A detail of register account `descon` (stored as number `conta`) under chart code 111120100, of
    // source 1/`codigo`/`vingrupo`.
    void Detalhe(int pk, int descon, const char *codigo = "00", const char *vingrupo = "000") {
        DetalheContaBancaria(pk, descon, QString::number(descon), pk % 100, "55555",
                             {{"FONCODIGO", codigo}, {"VINGRUPO", vingrupo}});
    }
    // The columns of a journal line of a payment (detail kind 11): unit 2, program 0012, 04.122, action
    // 2001, element 33903900, commitment 12, payment order 21.
    static QVariantMap ColunasPagamento() {
        return {{"UO", "2"},
                {"CDPROGRAMA", "0012"},
                {"CDFUNCAO", "04"},
                {"CDSUBFUNCAO", "122"},
                {"CDPROJATIV", "2001"},
                {"CDCATEC", "33903900"},
                {"NDOC", "12"},
                {"ORDPGSEQ", 21}};
    }
    // The columns of a bank line (detail kind 14) of unit 2 on detail 1 of register account 10, keeping
    // bank 001, agency 12, account 45678-9 and type 01 of its own.
    static QVariantMap ColunasBancoDaConta10() {
        return {{"UO", "2"},       {"CONTA", "10"},        {"CONTAD", 1},        {"BANCO", "001"},
                {"AGENCIA", "12"}, {"CONTA_XML", "45678"}, {"DVCONTA_XML", "9"}, {"CONTA_TIPO", "01"}};
    }
    // A transfer of `valor` between the details `origem` and `destino` of the register accounts named.
    void Transferencia(int pk, int origem, int contaOrigem, int destino, int contaDestino, const QDate &data,
                       const char *valor) {
        Teste2018Sobre<Mensal2019Base>::Transferencia(
            pk, data, valor,
            {{"FK_FK_TRANSFERENCIA_CONTADORIG", origem},
             {"FK_FK_TRANSFERENCIA_CONTADDEST", destino},
             {"CONTAORIGEM", QString::number(contaOrigem)},
             {"CONTADORIGEM", origem % 100},
             {"CONTADESTINO", QString::number(contaDestino)},
             {"CONTADDESTINO", destino % 100}});
    }
};
