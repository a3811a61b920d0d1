#pragma once
// What both back ends do through the engine's own client calls, on the attachment they hold.
#include "foundation/db/CodificacaoTexto.h"
#include "foundation/db/DbDriver.h"

#include <ibase.h>

// The engine's error of a status vector, with its first code; its texts come in the connection's
// character set `cod`.
EDbError FbStatusError(const ISC_STATUS *status, const QString &sql, const TCodificacaoTexto &cod = {});

// Runs a statement as it stands (no parameters: PSQL bodies pass untouched) in a read-committed
// transaction of its own, committed at once. Without `wait`, a row another transaction holds is not
// waited for: the engine refuses the statement at once with a lock conflict.
// The statement goes in the connection's character set `cod`.
void FbExecImmediate(isc_db_handle *db, const QString &sql, bool wait, const TCodificacaoTexto &cod = {});
