// The connection string: any text gives a server, port and database the connection can use; a
// bare path stays whole.
#include "FuzzComum.h"
#include "foundation/db/FDConnection.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    TEntradaFuzz in(data, size);
    const QString texto = in.TextoResto();
    TConnectionParams p;
    TFDConnection::ParseDatabaseString(texto, p);
    FUZZ_EXIGE(p.Port >= 0);
    FUZZ_EXIGE(p.Database.size() <= texto.size());
    if (!p.Server.isEmpty())
        FUZZ_EXIGE(texto.contains(p.Server));
    return 0;
}
