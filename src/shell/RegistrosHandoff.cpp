/*
 * Turns the two handoff records into bytes and back. On writing, each value is enciphered to hex
 * and laid into a zero-filled record at its field's offset; on reading, the field's hex is taken
 * out, limited to what the record holds, and deciphered. Writer and reader share only the offset
 * constants and the cipher, so both sides need the same layout and the same cipher. The logged-in
 * test falls back on comparing hex, because the status field is too narrow for a whole enciphered
 * value.
 */
#include "shell/RegistrosHandoff.h"

#include <algorithm>

void TShortString::Gravar(QByteArray &registro, TCampoRegistro campo, const QByteArray &valor) {
    // The length has to fit one byte, hence the 255 beside the capacity.
    const int n = std::min<int>(static_cast<int>(valor.size()), std::min(campo.Capacidade, 255));
    // A record too short for the field is grown with zeros. For kChave, offset 101 and capacity
    // 100 need 101 + 1 + 100 = 202 bytes, which is exactly where kModulo starts. Bytes after a
    // shorter value keep what they held; the length byte alone marks the end.
    if (registro.size() < campo.Offset + 1 + campo.Capacidade)
        registro.append(QByteArray(campo.Offset + 1 + campo.Capacidade - registro.size(), '\0'));
    registro[campo.Offset] = static_cast<char>(n);
    for (int i = 0; i < n; ++i)
        registro[campo.Offset + 1 + i] = valor[i];
}

QByteArray TShortString::Ler(const QByteArray &registro, TCampoRegistro campo) {
    if (campo.Offset >= registro.size())
        return {};
    // Read as unsigned, since a length of 128 or more would turn negative where char is signed.
    // The two limits then guard against a damaged length or a short record: a length byte of 200
    // at offset 101 of a 150-byte record becomes 100, then 150 - 101 - 1 = 48.
    int n = static_cast<unsigned char>(registro[campo.Offset]);
    n = std::min(n, campo.Capacidade);
    n = std::min<int>(n, static_cast<int>(registro.size()) - campo.Offset - 1);
    return registro.mid(campo.Offset + 1, n);
}

namespace {
QByteArray Cifrar(const TEvCriptografa &cripto, const QString &texto) {
    return cripto.TextToCriptoHex(texto).toLatin1();
}

QString Decifrar(const TEvCriptografa &cripto, const QByteArray &registro, TCampoRegistro campo) {
    const QByteArray hex = TShortString::Ler(registro, campo);
    if (hex.isEmpty())
        return {};
    // Only EZuvError is turned into an empty text; another kind of exception goes on to the
    // caller. An empty result therefore means either an empty field or one that did not decipher.
    try {
        return cripto.CriptoHexToText(QString::fromLatin1(hex)).left(campo.Capacidade);
    } catch (const EZuvError &) {
        return {};
    }
}
} // namespace

QByteArray TSolicitacaoModulo::Gravar(const TEvCriptografa &cripto) const {
    QByteArray r(kTamanho, '\0');
    TShortString::Gravar(r, kHandle, Cifrar(cripto, Handle));
    TShortString::Gravar(r, kChave, Cifrar(cripto, Chave));
    TShortString::Gravar(r, kModulo, Cifrar(cripto, Modulo));
    return r;
}

TSolicitacaoModulo TSolicitacaoModulo::Ler(const QByteArray &registro, const TEvCriptografa &cripto) {
    TSolicitacaoModulo s;
    s.Handle = Decifrar(cripto, registro, kHandle);
    s.Chave = Decifrar(cripto, registro, kChave);
    s.Modulo = Decifrar(cripto, registro, kModulo);
    return s;
}

QByteArray TRespostaModuloPrincipal::Gravar(const TEvCriptografa &cripto) const {
    QByteArray r(kTamanho, '\0');
    TShortString::Gravar(r, kLogin, Cifrar(cripto, Login));
    TShortString::Gravar(r, kSenha, Cifrar(cripto, Senha));
    TShortString::Gravar(r, kUsuario, Cifrar(cripto, Usuario));
    TShortString::Gravar(r, kCodigo, Cifrar(cripto, Codigo));
    TShortString::Gravar(r, kReservado1, Cifrar(cripto, Reservado1));
    TShortString::Gravar(r, kVersaoFB, Cifrar(cripto, VersaoFB));
    TShortString::Gravar(r, kEcoChave, Cifrar(cripto, EcoChave));
    TShortString::Gravar(r, kStatus, Cifrar(cripto, Status));
    TShortString::Gravar(r, kReservado2, Cifrar(cripto, Reservado2));
    return r;
}

TRespostaModuloPrincipal TRespostaModuloPrincipal::Ler(const QByteArray &registro,
                                                       const TEvCriptografa &cripto) {
    TRespostaModuloPrincipal r;
    r.Login = Decifrar(cripto, registro, kLogin);
    r.Senha = Decifrar(cripto, registro, kSenha);
    r.Usuario = Decifrar(cripto, registro, kUsuario);
    r.Codigo = Decifrar(cripto, registro, kCodigo);
    r.Reservado1 = Decifrar(cripto, registro, kReservado1);
    r.VersaoFB = Decifrar(cripto, registro, kVersaoFB);
    r.EcoChave = Decifrar(cripto, registro, kEcoChave);
    r.Status = Decifrar(cripto, registro, kStatus);
    // Kept raw beside the deciphered Status, because UsuarioNaoLogado compares these characters
    // when deciphering gave nothing.
    r.StatusCifrado = TShortString::Ler(registro, kStatus);
    r.Reservado2 = Decifrar(cripto, registro, kReservado2);
    return r;
}

void TRespostaModuloPrincipal::ApagarSenha() {
    // Overwritten before it is cleared, as clear alone would release the buffer with the
    // characters still in it.
    Senha.fill(QLatin1Char('\0'));
    Senha.clear();
}

bool TRespostaModuloPrincipal::UsuarioNaoLogado(const TEvCriptografa &cripto) const {
    if (Status.toUpper() == QLatin1String("F"))
        return true;
    if (StatusCifrado.isEmpty())
        return false;
    // Each letter is enciphered again and cut to the field's 10 characters, the same cut Gravar
    // made, so equal flags give equal prefixes. This works only while the cipher gives the same
    // hex for the same text.
    for (const QString &f : {QStringLiteral("F"), QStringLiteral("f")}) {
        if (Cifrar(cripto, f).left(kStatus.Capacidade) == StatusCifrado)
            return true;
    }
    return false;
}
