// The SQL text scanner: any text is covered by its stretches in order, none empty, and the code-only
// form keeps the statement text where it stands.
#include "FuzzComum.h"
#include "foundation/db/SqlText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    TEntradaFuzz in(data, size);
    const QString sql = in.TextoResto();
    qsizetype fim = 0;
    ScanSql(sql, [&](TSqlRun kind, qsizetype from, qsizetype to) {
        FUZZ_EXIGE(from == fim);
        FUZZ_EXIGE(to > from && to <= sql.size());
        if (kind == TSqlRun::Quoted)
            FUZZ_EXIGE(sql[from] == u'\'' || sql[from] == u'"');
        fim = to;
    });
    FUZZ_EXIGE(fim == sql.size());
    const QString codigo = SqlCodeOnly(sql);
    FUZZ_EXIGE(codigo.size() <= sql.size());
    (void)IsExecuteProcedure(sql);
    return 0;
}
