#pragma once
// Shared pieces of the fuel-stock (ECL) tests: gasoline G01 and the fleet's cost centre (with a plate)
// in unit 01001 of entity 1, a purchasing balance of gasoline whose body the test writes, and the one
// kind's file of a month, worked out from the layout (76 characters, trailer filler 68).
#include "generation/writers/LoaFixture.h"
#include "generation/writers/MensalFixture.h"

#include <QString>
#include <QStringList>

template <class FInsere> void GasolinaDaFrota(FInsere insere) {
    insere("CADEST", QVariantMap{{"DB", 1}, {"CADPRO", "G01"}, {"DISC1", "GASOLINA"}, {"TIPOPRO", "C"},
                                 {"TIPOCOMB", "G"}});
    insere("CENTROCUSTO", QVariantMap{{"DB", 1},
                                      {"PK_CENTROCUSTO", 1},
                                      {"CODCCUSTO", 1},
                                      {"EMPRESA", 1},
                                      {"PODER", "01"},
                                      {"ORGAO", "001"},
                                      {"UNIDADE", "01"},
                                      {"PLACA", "ABC1D23"},
                                      {"DESCR", "FROTA"}});
}

// The purchasing balance procedure with the given body, which starts with product G01 and every figure
// 0 and suspends the rows it wants (the periods by D1 and D2).
inline QString BalanceteComprasDeGasolina(const QString &corpo) {
    return QStringLiteral(
               "ALTER PROCEDURE BALANCETE_COMPRAS (EMPRESA INTEGER, D1 DATE, D2 DATE, MASCARA VARCHAR(20)) "
               "RETURNS (PRODUTO VARCHAR(20), SALDO_ANTERIOR NUMERIC(18,4), ENTRADA NUMERIC(18,4), "
               "SAIDA NUMERIC(18,4), SALDO_ATUAL NUMERIC(18,4)) AS BEGIN "
               "PRODUTO = 'G01'; SALDO_ANTERIOR = 0; ENTRADA = 0; SAIDA = 0; SALDO_ATUAL = 0; ") +
           corpo + QStringLiteral(" END");
}

// The ECL file of gasoline alone (organ 01, unit 01, fuel 01, kind 02): its stock figures, then the
// trailer.
inline QStringList ArquivoEstoqueGasolina(qint64 inicial, qint64 entradas, qint64 saidas, qint64 final_) {
    return {Reg({"10", "01", "01", "01", "02", N(inicial, 10), N(entradas, 10), Zeros(10), N(saidas, 10), Zeros(10),
                 N(final_, 10), "000001"}),
            Trailer(68, 2)};
}
