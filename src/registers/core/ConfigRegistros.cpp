/*
 * Reads one setting of the register module from CONFIG_QUVA, keyed by the client's entity, the
 * module name and the parameter, and falls back to the caller's default.
 */
#include "registers/core/ConfigRegistros.h"

int TConfigRegistros::EntidadeCliente(TFDConnection &c) {
    // With several CADCLI rows, the ordering makes the lowest DB the client's entity.
    const QVariant db = c.ExecSQLScalar(QStringLiteral("SELECT FIRST 1 DB FROM CADCLI ORDER BY DB"));
    return db.isNull() ? -1 : db.toInt();
}

QString TConfigRegistros::Ler(TFDConnection &c, const QString &parametro, const QString &padrao) {
    const QVariant v = c.ExecSQLScalar(
        QStringLiteral(
            "SELECT VALOR FROM CONFIG_QUVA WHERE DB = :DB AND MODULO = :MODULO AND PARAMETRO = :P"),
        {{QStringLiteral("DB"), EntidadeCliente(c)},
         {QStringLiteral("MODULO"), Modulo()},
         {QStringLiteral("P"), parametro}});
    const QString valor = v.isNull() ? QString() : v.toString().trimmed();
    return valor.isEmpty() ? padrao : valor;
}
