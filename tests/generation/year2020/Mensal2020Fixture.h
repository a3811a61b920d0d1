/*
 * SetUp seeds the shared rows, then a test adds its own through the insert builders before
 * generating a file. Rows are linked only by matching column values: a commitment names its
 * contract by code and may name a work by number, and unit codes must match those seeded here.
 * Commitments and contract start dates default to March 2020, so a test of another month passes
 * its own.
 */
#pragma once
// The 2020 monthly tests' fixture: the city hall's units 01 and 03, sheet 1 of program 0012 (04.122,
// action 2001), supplier 1, and builders of commitments, contracts and works of March 2020.
#include "generation/year2020/Fixture2020.h"

#include <QFileInfo>

class Mensal2020Base : public Teste2020Base {
protected:
    // The base set-up has to come first: the UPDATE of sheet 1 creates nothing, so it needs a row
    // already there.
    void SetUp() override {
        Teste2020Base::SetUp();
        // unit 03 of the city hall; sheet 1 of program 0012, 04.122, action 2001, in unit 01
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
             "VALUES (3, 1, '01', '001', '03', '01003', 'OBRAS', 3)");
        Exec("UPDATE DESDIS SET PROGRAMA = '0012', FUNCAO = '04', SUBFUNCAO = '122', PROJATIV = '2001', "
             "CODLO = '01001', FONGRUPO = '1', FONCODIGO = '00' WHERE FICHA = 1");
        // CODTIP 02 comes out as creditor type 1 in the contract records.
        Exec("INSERT INTO DESFOR (DB, PK_DESFOR, CODIF, NOME, INSMF, CODTIP) VALUES (1, 1, 1, 'FORNECEDOR A', "
             "'12345678000190', '02')");
    }
    bool Existe(const QString &nome) const { return QFileInfo::exists(Pasta() + nome); }
    // A commitment of March 2020 on sheet 1, element 3.1.90.`elemento`.00.
    void Empenho(int pk, int nempg, const QString &elemento, const QString &valor, const QVariantMap &extra = {}) {
        // pk fills PKEMP as well, the column through which settlement rows find their commitment.
        // A column given in extra replaces the default, as tests do with DATAE and DB.
        Insere("DESPES",
               {{"DB", 1},
                {"PK_DESPES", pk},
                {"PKEMP", pk},
                {"FICHA", 1},
                {"NEMPG", nempg},
                {"DATAE", QDate(2020, 3, 10)},
                {"TPEM", "OR"},
                {"CODIF", 1},
                {"CATEGORIA", "3"},
                {"GRUPO", "1"},
                {"MODALIDADE", "90"},
                {"ELEMENTO", elemento},
                {"DESDOBRO", "00"},
                {"VINGRUPO", "100"},
                {"LICIT", "OUTRO"}},
               extra, {{"VADEM", valor}});
    }
    // Contract `codigo` of 2020 (number "12"), in unit 01003, signed on 2 March, of a stored legal basis.
    void Contrato(int pk, const QString &codigo, const QVariantMap &extra = {}) {
        // Each contract gets number 12 unless extra says otherwise, so a second one of the same
        // entity needs its own CONTRATONUM to have a distinct record key.
        Insere("CONTRATOS", {{"DB", 1},
                             {"PK_CONTRATOS", pk},
                             {"CODIGO", codigo},
                             {"CONTRATONUM", "12"},
                             {"ANO", "2020"},
                             {"EMPRESA", 1},
                             {"CODIF", 1},
                             {"CODLOCO", "01003"},
                             {"VIGENI", QDate(2020, 3, 2)},
                             {"VIGENF", QDate(2020, 12, 31)},
                             {"DTPUBL", QDate(2020, 3, 3)},
                             {"OBJETO", "PAVIMENTACAO"},
                             {"VALCON", 10000},
                             {"MODALI", "TOMADA DE PRECOS"},
                             {"PROCLIC", "000123/20"},
                             {"NPROLI", "4567"},
                             {"ASSUNTO", "02"},
                             {"FUNDLEGAL", "LEI 8.666/93, ART. 23"},
                             {"BALCO_DEBITO", "712110000"},
                             {"TIPOCO", "01"},
                             {"TIPOCOOBRA", "01"}},
               extra);
    }
    // The two ids are not interchangeable: CONTRATOS_OBRA points at sequencial, while a 2020
    // commitment's CODOBRA holds numero, which is also the number written in the records.
    void Obra(int sequencial, int numero, const QString &codlo) {
        Insere("CADOBRA", {{"DB", 1},
                           {"SEQUENCIAL", sequencial},
                           {"NUMERO", numero},
                           {"ANO", "2020"},
                           {"EMPRESA", 1},
                           {"CODLO", codlo},
                           {"DESCRICAO", "PONTE"}});
    }
    // Fixed to unit 01, so a test that moves sheet 1 to unit 03 builds its own key. Element
    // 31905100 and commitment 45 give 00120101041222001, 31905100 and 000045 run together.
    static QString Classificacao(const char *elemento, int nempg) {
        return QStringLiteral("0012") + "01" + "01" + "04" + "122" + "2001" + QLatin1String(elemento) +
               N(nempg, 6);
    }
};

