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
    // ReceitasDoMes of `ano` with the deductions of the "91" and "95" kinds: the "91" line 2 headed by
    // its origin 911125001 ("DEDUCAO DO IPTU"); a "95" line 3 (9511250010) whose deduction row 51 has
    // the court code 91121.01.1.0; the cash account 20 (chart 111110101, source 1/00) and account 30,
    // without unit, found by its account code. Collections: 100, -30 and 4 of line 2, -6 of line 3 on
    // row 51, the reversal of 10, and 5 on account 30.
    void DeducoesDoMes(int ano) {
        ReceitasDoMes(ano);
        this->Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC, TIPO) VALUES (1, '911125001', 'DEDUCAO DO "
                   "IPTU', 'DEDUCAO', 'A')");
        this->Exec("UPDATE RECTAB SET CODRE_ORIGEM = '911125001' WHERE CODRE = '9111250010'");
        this->Insere("RECDIS", {{"DB", 1}, {"PK_RECDIS", 3}, {"FICHA", 3}, {"CODRE", "9511250010"},
                                {"EMPRESA", 1}, {"EXTRA", "N"}, {"CODLOREC", "01002"}});
        this->Insere("RECORC_DEDUCOES",
                     {{"DB", 1}, {"FICHA", 51}, {"CODRE", "11125001"}, {"CODRE_REF", "9511250010"},
                      {"COD_TCE", "91121.01.1.0"}, {"NOMRE_TCE", "NOME GUARDADO"}},
                     {}, {{"VALOR", "20"}});
        this->ContaBancaria(20, "20", ano);
        this->DetalheContaBancaria(201, 20, "20", 1, "55555", {{"BALCO_TCE", "111110101"}, {"FONCODIGO", "00"}});
        this->ContaBancaria(30, "30", ano, {{"CODLOCC", QVariant()}});
        this->DetalheContaBancaria(301, 30, "30", 1, "55555");
        this->Exec("UPDATE DESCON_DETALHE SET FK_DESCON = NULL WHERE PK_DESCON_DETALHE = 301");
        Coleta(1, 1, "20", "100");
        Coleta(2, 2, "20", "-30");
        Coleta(3, 3, "20", "-6", 51);
        Coleta(4, 2, "20", "4");
        Coleta(5, 1, "20", "-10");
        Coleta(6, 1, "30", "5");
    }
    // A record "11" or "12" (of kind `tipo`) of the heading `rubrica` in organ 01, unit 02 on the account
    // columns `c`; the source 1/00/000 of the cash account, 1/869/000 of the other written as stored (its
    // six digits).
    static QString ContaDaRubrica(const char *tipo, const QString &rubrica, const QString &c, const char *valor,
                                  int brancos, const char *seq) {
        const QString fonte = QLatin1String(tipo) != u"12" ? QString()
                              : c == kOutraConta         ? QStringLiteral("186900")
                                                         : QStringLiteral("100000");
        return QLatin1String(tipo) + "01" + "02" + rubrica + c + fonte + QLatin1String(valor) + Brancos(brancos) +
               QLatin1String(seq);
    }
    // REC of DeducoesDoMes: the revenue's heading by its origin's first 11 characters and the origin's
    // name; the "91" deduction by its origin too, with its signs turned; the "95" one by its court code
    // and the court's name of it; the month's collection of each side's sign, the collection up to the
    // month of every sign.
    static QByteArray RecDasDeducoesEsperado() {
        const QString rub = QStringLiteral("111250010"), ded = QStringLiteral("911125001"),
                      tce = QStringLiteral("911210110");
        return Arquivo({
            // 105 collected in the month; 95 up to it with the annulment of 10
            Reg({"10", "01", "02", rub, S("IMPOSTO PREDIAL URBANO", 100), "0000000100,00", "0000000105,00",
                 "0000000095,00", "000001"}),
            ContaDaRubrica("11", rub, kOutraConta, "0000000005,00", 104, "000002"),
            ContaDaRubrica("12", rub, kOutraConta, "0000000005,00", 98, "000003"),
            ContaDaRubrica("11", rub, kCaixa, "0000000100,00", 104, "000004"),
            ContaDaRubrica("12", rub, kCaixa, "0000000100,00", 98, "000005"),
            // the "91" deduction under its origin: 30 deducted, 26 up to the month with the 4 collected back
            Reg({"10", "01", "02", ded, S("DEDUCAO DO IPTU", 100), "0000000000,00", "0000000030,00",
                 "0000000026,00", "000006"}),
            ContaDaRubrica("11", ded, kCaixa, "0000000030,00", 104, "000007"),
            ContaDaRubrica("12", ded, kCaixa, "0000000030,00", 98, "000008"),
            // the "95" deduction under its court code and the court's name
            Reg({"10", "01", "02", tce, S(QStringLiteral("Dedução de Taxas de Inspeção, Controle e Fiscalização"), 100),
                 "-000000020,00", "0000000006,00", "0000000006,00", "000009"}),
            ContaDaRubrica("11", tce, kCaixa, "0000000006,00", 104, "000010"),
            ContaDaRubrica("12", tce, kCaixa, "0000000006,00", 98, "000011"),
            Trailer(152, 12),
        });
    }
    // ARE of DeducoesDoMes: the annulled revenue and the deduction collected back, under its whole origin
    // code (the "95" one had none).
    static QByteArray AreDasDeducoesEsperado() {
        const QString rub = QStringLiteral("111250010"), ded = QStringLiteral("911125001");
        return Arquivo({
            Reg({"10", "01", "02", rub, "0000000010,00", S("ANULAÇÃO DE RECEITA", 255), "000001"}),
            ContaDaRubrica("11", rub, kCaixa, "0000000010,00", 233, "000002"),
            ContaDaRubrica("12", rub, kCaixa, "0000000010,00", 227, "000003"),
            Reg({"10", "01", "02", ded, "0000000004,00", S("ANULAÇÃO DE RECEITA", 255), "000004"}),
            ContaDaRubrica("11", ded, kCaixa, "0000000004,00", 233, "000005"),
            ContaDaRubrica("12", ded, kCaixa, "0000000004,00", 227, "000006"),
            Trailer(281, 7),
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
