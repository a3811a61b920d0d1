#pragma once
// The revenue rows of the older exercises' REC and ARE tests: line 1 of code 11125001, whose origin
// 1112500100 names it (NOMRE "IMPOSTO PREDIAL URBANO", NOMREC "IMPOSTO PREDIAL"), with a forecast of
// 100 in unit 01002; a deduction line 2 on it under the court code 91718.01.2.1 (forecast 40); the
// collections of March are the test's own (`Coleta`).
#include "generation/writers/LoaFixture.h"

#include <QDate>
#include <QStringList>
#include <QVariant>

#include <initializer_list>

template <class Base> class TReceitasMes : public Base {
protected:
    void ReceitasDoMes(int ano) {
        m_ano = ano;
        this->Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, TIPO, CODRE_ORIGEM) VALUES (1, '11125001', "
                   "'IPTU PROPRIO', 'IPTU', 'A', '1112500100')");
        this->Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, TIPO) VALUES (1, '1112500100', 'IMPOSTO "
                   "PREDIAL URBANO', 'IMPOSTO PREDIAL', 'A')");
        this->Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, TIPO) VALUES (1, '9111250010', 'DEDUCAO', 'A')");
        this->Insere("RECDIS",
                     {{"DB", 1}, {"PK_RECDIS", 1}, {"FICHA", 1}, {"CODRE", "11125001"}, {"EMPRESA", 1},
                      {"EXTRA", "N"}, {"CODLOREC", "01002"}},
                     {}, {{"TOTOR", "100"}});
        this->Insere("RECDIS", {{"DB", 1}, {"PK_RECDIS", 2}, {"FICHA", 2}, {"CODRE", "9111250010"},
                                {"EMPRESA", 1}, {"EXTRA", "N"}, {"CODLOREC", "01002"}});
        this->Insere("RECORC_DEDUCOES",
                     {{"DB", 1}, {"FICHA", 50}, {"CODRE", "11125001"}, {"CODRE_REF", "9111250010"},
                      {"COD_TCE", "91718.01.2.1"}, {"NOMRE_TCE", "NOME GUARDADO"}},
                     {}, {{"VALOR", "40"}});
    }
    // Collection `nlanc` of line `ficha` on `nlanc` + 1 March, received on account `conta`/1 (for the
    // deduction line `fichadeduz`).
    void Coleta(int nlanc, int ficha, const char *conta, const char *valor, const QVariant &fichadeduz = {}) {
        this->Insere("RECEIT",
                     {{"DB", 1}, {"NLANC", nlanc}, {"FICHA", ficha}, {"DTLAN", QDate(m_ano, 3, 1 + nlanc)},
                      {"CONTA", QLatin1String(conta)}, {"CONTAD", 1}, {"FICHADEDUZ", fichadeduz}},
                     {}, {{"VAREC", QLatin1String(valor)}});
    }

    // A collection or a forecast change of line `ficha` on `data` (of the deduction line `deduz`), the
    // collections on the cash account 20/1.
    struct TMovimentoReceita {
        int nlanc, ficha;
        QDate data;
        const char *valor;
        QVariant deduz;
    };
    void Coletas(std::initializer_list<TMovimentoReceita> coletas) {
        for (const TMovimentoReceita &c : coletas)
            this->Insere("RECEIT",
                         {{"DB", 1},
                          {"NLANC", c.nlanc},
                          {"FICHA", c.ficha},
                          {"DTLAN", c.data},
                          {"CONTA", "20"},
                          {"CONTAD", 1},
                          {"FICHADEDUZ", c.deduz}},
                         {}, {{"VAREC", QLatin1String(c.valor)}});
    }
    void AlteracoesPrevisao(std::initializer_list<TMovimentoReceita> alteracoes) {
        for (const TMovimentoReceita &a : alteracoes)
            this->Insere("RECALP",
                         {{"DB", 1},
                          {"NLANC", a.nlanc},
                          {"FICHA", a.ficha},
                          {"DTLAN", a.data},
                          {"FICHA_DEDUZ", a.deduz}},
                         {}, {{"VALOR", QLatin1String(a.valor)}});
    }
    // Each record "10" of the REC file `arquivo`: its heading, a blank, its forecast, its collection of
    // the month and up to the month.
    QStringList ValoresDasRubricas(const QString &arquivo) {
        QStringList r;
        for (const QString &l : this->Linhas(arquivo))
            if (l.startsWith(u"10"))
                r << l.mid(6, 9) + u' ' + l.mid(115, 39);
        return r;
    }

    // The REC and ARE files of these rows and the collections 100 and 5 + 7 (account 30) and -8 (the
    // deduction) of March, with the reversal of 10: the revenue under `nomeReceita`, the deduction
    // under the court's name; the cash account by its placeholders, the other by its register. Worked
    // out from the layouts of REC (160) and ARE (289). `fonteOutraConta`: the source of the other
    // account's "12" (its detail's 1.00.000; 1.869.000 written as stored gives 186900).
    static QByteArray RecEsperado(const QString &nomeReceita, const QString &fonteOutraConta = QStringLiteral("100000")) {
        const QString rub = QStringLiteral("111250010"), ded = QStringLiteral("917180121");
        const QString nome = QStringLiteral(
            "Dedução da Cota-Parte do Fundo de Participação dos Municípios - Cota Mensal - Principal");
        return Arquivo({
            // the month's 112 collected; the year's 102 with the reversal of 10
            Reg({"10", "01", "02", rub, S(nomeReceita, 100), "0000000100,00", "0000000112,00", "0000000102,00",
                 "000001"}),
            Reg({"11", "01", "02", rub, kOutraConta, "0000000012,00", Brancos(104), "000002"}),
            Reg({"12", "01", "02", rub, kOutraConta, fonteOutraConta, "0000000012,00", Brancos(98), "000003"}),
            Reg({"11", "01", "02", rub, kCaixa, "0000000100,00", Brancos(104), "000004"}),
            Reg({"12", "01", "02", rub, kCaixa, "100000", "0000000100,00", Brancos(98), "000005"}),
            // the deduction under its whole court code and the court's name
            Reg({"10", "01", "02", ded, S(nome, 100), "-000000040,00", "0000000008,00", "0000000008,00",
                 "000006"}),
            Reg({"11", "01", "02", ded, kCaixa, "0000000008,00", Brancos(104), "000007"}),
            Reg({"12", "01", "02", ded, kCaixa, "100000", "0000000008,00", Brancos(98), "000008"}),
            Trailer(152, 9),
        });
    }
    static QByteArray AreEsperado() {
        const QString rub = QStringLiteral("111250010");
        return Arquivo({
            Reg({"10", "01", "02", rub, "0000000010,00", S("ANULAÇÃO DE RECEITA", 255), "000001"}),
            Reg({"11", "01", "02", rub, kCaixa, "0000000010,00", Brancos(233), "000002"}),
            Reg({"12", "01", "02", rub, kCaixa, "100000", "0000000010,00", Brancos(227), "000003"}),
            Trailer(281, 4),
        });
    }
    // M.REC.0001 of the REC file `arquivo` (the entries 2 and 3 on the account of another unit)
    static QStringList ProblemasUnidade(const QString &arquivo) {
        const QString problema = QStringLiteral("M.REC.0001|E|") + arquivo +
                                 QStringLiteral("|1|Unidade da Receita diferente da Unidade da Conta Bancária "
                                                "para o lançamento de Receita ");
        return {problema + u'2', problema + u'3'};
    }

    // The report of a source 1.869.000 as stored, cut to six digits in the record "12" on line `linha`
    // of the REC or ARE file `arquivo`.
    static QString FonteCortada(const QString &arquivo, int linha) {
        return QStringLiteral("TAM.%1|E|%2|%3|Arquivo %2, linha %3, campo \"fonte\" (posição 38) (tipo N, "
                              "tamanho 6): o valor \"1869000\" não cabe no campo e foi gravado como \"186900\".")
            .arg(arquivo.left(3), arquivo)
            .arg(linha);
    }

    // the court columns of the cash account and of the other account, as the records "11" write them
    inline static const QString kCaixa = QStringLiteral("999") + "9999" + "999999999999" + "9" + "03";
    inline static const QString kOutraConta = QStringLiteral("001") + "0012" + "000000012345" + "1" + "01";

private:
    int m_ano = 0;
};
