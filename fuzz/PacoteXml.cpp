// The client-dataset XML data packet: any bytes either raise the packet error or load a dataset
// whose own packet loads again to the same rows.
#include "FuzzComum.h"
#include "foundation/data/ClientDataSet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    TEntradaFuzz in(data, size);
    TClientDataSet ds;
    try {
        ds.LoadFromXml(in.Resto());
    } catch (const EZuvError &) {
        return 0;
    }
    const int linhas = ds.RecordCount();
    for (ds.First(); !ds.Eof(); ds.Next())
        for (int f = 0; f < ds.FieldCount(); ++f)
            (void)ds.Fields(f).AsString();
    const QByteArray salvo = ds.SaveToXml();
    TClientDataSet copia;
    try {
        copia.LoadFromXml(salvo);
    } catch (const EZuvError &e) {
        std::fprintf(stderr, "o pacote salvo não carrega: %s\n", e.what());
        std::abort();
    }
    FUZZ_EXIGE(copia.RecordCount() == linhas);
    FUZZ_EXIGE(copia.FieldCount() == ds.FieldCount());
    FUZZ_EXIGE(copia.SaveToXml() == salvo);
    return 0;
}
