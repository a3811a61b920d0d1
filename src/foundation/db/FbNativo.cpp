/*
 * Turns engine status vectors into EDbError and runs one statement in its own transaction, which
 * ends in a commit or, on failure, a rollback.
 */
#include "foundation/db/FbNativo.h"

#include <cstring>

EDbError FbStatusError(const ISC_STATUS *status, const QString &sql, const TCodificacaoTexto &cod) {
    char buf[1024];
    const ISC_STATUS *pv = status;
    QString msg;
    // Each call moves pv on to the next message and returns 0 after the last; the messages are
    // joined by line breaks.
    while (fb_interpret(buf, sizeof buf, &pv))
        msg += (msg.isEmpty() ? QString() : QStringLiteral("\n")) + cod.Decodifica(buf, qsizetype(std::strlen(buf)));
    long gds = status[0] == isc_arg_gds ? long(status[1]) : 0;
    return EDbError(msg, gds, 0, sql);
}

void FbExecImmediate(isc_db_handle *db, const QString &sql, bool wait, const TCodificacaoTexto &cod) {
    const QByteArray text = cod.Codifica(sql);
    ISC_STATUS_ARRAY st;
    isc_tr_handle tr = 0;
    char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                  char(wait ? isc_tpb_wait : isc_tpb_nowait)};
    if (isc_start_transaction(st, &tr, 1, db, short(sizeof tpb), tpb))
        throw FbStatusError(st, sql, cod);
    if (isc_dsql_execute_immediate(st, db, &tr, 0, text.constData(), 3, nullptr)) {
        EDbError e = FbStatusError(st, sql, cod);
        // The rollback gets its own status vector, and the error is built from st beforehand.
        ISC_STATUS_ARRAY st2;
        isc_rollback_transaction(st2, &tr);
        throw e;
    }
    if (isc_commit_transaction(st, &tr)) {
        EDbError e = FbStatusError(st, sql, cod);
        // Lets callers tell a refused commit from a refused statement: SalvarQuery then keeps its
        // cached changes.
        e.SetAtCommit(true);
        ISC_STATUS_ARRAY st2;
        isc_rollback_transaction(st2, &tr);
        throw e;
    }
}
