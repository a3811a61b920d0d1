#pragma once
// The key of a contract's term (an amendment or apostille, or the termination term) as the court
// tables store it in CHAVE_QUVA: contract ";" term ";" the term date as "yyyy-MM-dd". Keys written
// earlier with the date as "dd/mm/yyyy" (or "d/m/yyyy") are still matched by the SQL below.
#include <QDate>
#include <QString>

inline QString ChaveTermoContrato(const QString &contrato, const QString &termo, const QDate &dtlan) {
    return contrato + QLatin1Char(';') + termo + QLatin1Char(';') +
           dtlan.toString(QStringLiteral("yyyy-MM-dd"));
}

// The terms of every contract with the table each lives in (TABELA): amendments and terminations of
// CONTRATOSADITAMENTO, apostilles of CONTRATOSAPOSTILAMENTO. Columns DB, CONTRATO, TERMO, DTLAN, TABELA.
inline QString TermosContratoSql() {
    return QStringLiteral(
        "(SELECT DB, CONTRATO, TERMO, DTLAN, CAST('CONTRATOSADITAMENTO' AS VARCHAR(30)) AS TABELA "
        "FROM CONTRATOSADITAMENTO UNION ALL "
        "SELECT DB, CONTRATO, TERMO, DTLAN, CAST('CONTRATOSAPOSTILAMENTO' AS VARCHAR(30)) FROM "
        "CONTRATOSAPOSTILAMENTO)");
}

// The SQL condition: the stored key column `chave` names the term of alias `termo` (columns CONTRATO,
// TERMO, DTLAN), in the ISO form or one of the older day-first forms.
inline QString CondicaoChaveTermoSql(const QString &chave, const QString &termo) {
    const QString prefixo = QStringLiteral("%1.CONTRATO || ';' || %1.TERMO || ';'").arg(termo);
    return QStringLiteral("%1 IN (%2 || CAST(%3.DTLAN AS VARCHAR(10)), "
                          "%2 || LPAD(EXTRACT(DAY FROM %3.DTLAN), 2, '0') || '/' || "
                          "LPAD(EXTRACT(MONTH FROM %3.DTLAN), 2, '0') || '/' || EXTRACT(YEAR FROM %3.DTLAN), "
                          "%2 || EXTRACT(DAY FROM %3.DTLAN) || '/' || EXTRACT(MONTH FROM %3.DTLAN) || '/' || "
                          "EXTRACT(YEAR FROM %3.DTLAN))")
        .arg(chave, prefixo, termo);
}

// The left join of a rectification request (alias `ret`, columns DB, TABELA_QUVA, CHAVE_QUVA) to the
// term it names, as alias `termo`.
inline QString JuncaoTermoRetificacaoSql(const QString &ret, const QString &termo) {
    return QStringLiteral(" LEFT JOIN %1 %2 ON %2.TABELA = %3.TABELA_QUVA AND %2.DB = %3.DB AND ")
               .arg(TermosContratoSql(), termo, ret) +
           CondicaoChaveTermoSql(ret + QStringLiteral(".CHAVE_QUVA"), termo);
}
