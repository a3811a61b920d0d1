// The court's JSON replies: any bytes either raise the JSON error or give a value whose written
// form reads back to the same value; path and number reads fail only with that error.
#include "FuzzComum.h"
#include "court/client/transport/ColareJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    TEntradaFuzz in(data, size);
    TJson v;
    try {
        v = TColareJson::Ler(in.Resto());
    } catch (const EColareJson &) {
        return 0;
    }
    const QString escrito = TColareJson::Escrever(v);
    for (QChar c : escrito)
        FUZZ_EXIGE(c.unicode() >= 32 && c.unicode() <= 127); // printable ASCII and DEL, as documented
    TJson relido;
    try {
        relido = TColareJson::Ler(escrito);
    } catch (const EColareJson &) {
        std::fprintf(stderr, "o texto escrito não é lido: %s\n", qPrintable(escrito));
        std::abort();
    }
    FUZZ_EXIGE(relido == v || v.dump().find("NaN") != std::string::npos);
    (void)TColareJson::Formatar(v);
    (void)TColareJson::Texto(v);
    for (const char *caminho : {"id", "arquivo.id", "dados.0", "", "."}) {
        const QString c = QString::fromLatin1(caminho);
        try {
            if (TColareJson::ExisteCaminho(v, c))
                (void)TColareJson::Inteiro(TColareJson::Caminho(v, c), c);
        } catch (const EColareJson &) {
        }
    }
    return 0;
}
