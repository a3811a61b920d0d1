#pragma once
// The revenue rows of the older exercises' REC and ARE tests: line 1 of code 11125001, whose origin
// 1112500100 names it (NOMRE "IMPOSTO PREDIAL URBANO", NOMREC "IMPOSTO PREDIAL"), with a forecast of
// 100 in unit 01002; a deduction line 2 on it under the court code 91718.01.2.1 (forecast 40); the
// collections of March are the test's own (`Coleta`).
#include <QDate>
#include <QVariant>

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

private:
    int m_ano = 0;
};
