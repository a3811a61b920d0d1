// The login-handoff records: any bytes read as the module's request and as the main program's reply
// without fault, each field within its capacity; a record written reads back as written.
#include "shell/RegistrosHandoff.h"
#include "FuzzComum.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const TEvCriptografa cripto(QStringLiteral("chave-fuzz"));
    TEntradaFuzz in(data, size);
    const QByteArray registro = in.Resto();

    const TSolicitacaoModulo s = TSolicitacaoModulo::Ler(registro, cripto);
    FUZZ_EXIGE(s.Handle.size() <= 100 && s.Chave.size() <= 100 && s.Modulo.size() <= 100);
    TRespostaModuloPrincipal r = TRespostaModuloPrincipal::Ler(registro, cripto);
    (void)r.UsuarioNaoLogado(cripto);
    r.ApagarSenha();

    // Short texts taken from the input, written and read back.
    TSolicitacaoModulo w;
    w.Handle = QString::fromLatin1(registro.left(8).toHex());
    w.Chave = QString::fromUtf8(registro.mid(8, 20));
    w.Modulo = QStringLiteral("ZUVGO");
    const QByteArray gravado = w.Gravar(cripto);
    FUZZ_EXIGE(gravado.size() == TSolicitacaoModulo::kTamanho);
    const TSolicitacaoModulo lido = TSolicitacaoModulo::Ler(gravado, cripto);
    FUZZ_EXIGE(lido.Handle == w.Handle && lido.Modulo == w.Modulo);
    return 0;
}
