// The record formatter, all kinds and variants: a value either raises the conversion error or gives
// a field without line breaks (a break would split the record) that, in the default variant, is
// exactly as wide as asked.
#include "generation/core/CampoFixo.h"
#include "FuzzComum.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const char *const kTipos[] = {"S",       "N",       "ND",           "V", "D",
                                         "DSBARRA", "dsbarra", "CPFSemPontos", "X", ""};
    TEntradaFuzz in(data, size);
    const QString tipo = QString::fromLatin1(kTipos[in.Byte() % std::size(kTipos)]);
    const int tamanho = in.Byte() % 64;
    const auto variante = static_cast<TVarianteFormatador>(in.Byte() % 3);
    const QString valor = in.TextoResto();
    TCampoFormatado r;
    try {
        r = FormataCampoFixo(tipo, valor, tamanho, variante);
    } catch (const EZuvError &) {
        return 0;
    }
    FUZZ_EXIGE(!r.Texto.contains(u'\r') && !r.Texto.contains(u'\n'));
    if (variante == TVarianteFormatador::Corrigido)
        FUZZ_EXIGE(r.Texto.size() == tamanho);
    FUZZ_EXIGE(!r.Excedeu || r.SemCorte.size() > tamanho);
    (void)LimpaTextoCampo(valor);
    return 0;
}
