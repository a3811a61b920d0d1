#pragma once
// SQL pieces the two initial-contract layouts share (internal to them).
#include "foundation/db/SqlText.h"

#include <QString>

namespace ContratoInicialSql {

// The list's tick columns: ENVIAR, or HOMOLOGAR with the court's reference month, year and receipt.
inline QString Marcas(bool naoHomologados) {
    return naoHomologados
               ? QStringLiteral("CAST('N' AS CHAR(1)) AS HOMOLOGAR, CAST(NULL AS VARCHAR(2)) AS MESREF, "
                                "CAST(NULL AS VARCHAR(4)) AS ANOREF, CAST(NULL AS VARCHAR(100)) AS RECIBO, ")
               : QStringLiteral("CAST('N' AS CHAR(1)) AS ENVIAR, ");
}

inline QString EmpresaNome() {
    return QStringLiteral("CAST(E.EMPRESA || ' - ' || COALESCE(E.NOME, '') AS VARCHAR(94)) AS EMPRESANOME, ");
}

// A procurement (alias L) already sent to the court as phase 2, waiver or adhesion, and ready for
// contracts; `maiusculas` compares the send flag upper-cased.
inline QString ProcessoEnviado(bool maiusculas = false) {
    return QStringLiteral("AND TRIM(COALESCE(L.CODTCE, '')) <> '' AND %1 IN ('L2', 'DI', 'AD') "
                          "AND (L.COMP = '3' OR LOWER(COALESCE(L.CHAMADAPUB, 'N')) = 's') ")
        .arg(maiusculas ? QStringLiteral("UPPER(L.ENVIOTCE)") : QStringLiteral("L.ENVIOTCE"));
}

// A contract (alias C) is due by its year followed by the two digits of the month of `campoData`, as
// text, not after the chosen year and month (:ANOMES), so a year that is blank or not a number is read
// as it stands instead of stopping the list.
inline QString PeriodoContratoAte(const QString &campoData) {
    return QStringLiteral("AND C.ANO || LPAD(EXTRACT(MONTH FROM C.%1), 2, '0') <= "
                          "CAST(CAST(:ANOMES AS INTEGER) AS VARCHAR(6)) ")
        .arg(campoData);
}

// The contract's (alias C) year as the list's number; one that is blank or holds anything but digits
// is none.
inline QString AnoContrato() {
    return QStringLiteral("CAST(") + SqlInteiroDoTexto(QStringLiteral("C.ANO")) +
           QStringLiteral(" AS INTEGER) AS ANO, ");
}

// The procurement (alias L) counts as global when its judgement criterion says so.
inline QString Global() {
    return QStringLiteral("UPPER(COALESCE(L.DISCR7, '')) LIKE '%GLOBAL%'");
}

// The procurement's columns of a record (aliases L and M).
inline QString ColunasProcesso() {
    return QStringLiteral(
        "L.NUMLIC, L.PROCLIC, M.DESCMODLEI, L.REGISTROPRECO, L.CARONA, L.CODTCE AS LICCODTCE, "
        "L.ESPECIETCE, L.ESPECIETCE_NRO, L.DISCR9, L.PRAZOEXTP, L.PRAZOEX, "
        "L.JUSTIFCONTRATACAOTCE, L.DISCR7, ");
}

// The entity's persons responsible for commitments.
inline QString ResponsaveisEntidade() {
    return QStringLiteral("SELECT CPF AS NUMEROCPF, 2 AS CODTIPORESPONSABILIDADE FROM RESPONSAVEIS "
                          "WHERE DB = :DB AND EMPRESA = :EMPRESA AND LOWER(RESP_EMP) = 's' ORDER BY CODIGO");
}

// The supplier's certificates, the most recent first.
inline QString Certidoes(const QString &condicao) {
    return QStringLiteral("SELECT DESCCERTIDAO, DOCNUMCRC FROM DESFORCRC WHERE DB = :DB AND %1 "
                          "ORDER BY DATAEMICRC DESC NULLS LAST, CODCRC DESC")
        .arg(condicao);
}

} // namespace ContratoInicialSql
