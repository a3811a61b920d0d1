#pragma once
// The fixed-width records of the login handoff. Each field is a short string of single-byte
// characters (a length byte, then the characters) holding its value enciphered to hex; a field is
// one byte wider than its capacity.
#include "foundation/utils/EvCriptografa.h"

#include <QByteArray>
#include <QString>

// One short-string field of a record.
struct TCampoRegistro {
    int Offset;
    int Capacidade;
};

class TShortString {
public:
    TShortString() = delete;
    // Writes the bytes at the offset, cut to the capacity, after their length byte.
    static void Gravar(QByteArray &registro, TCampoRegistro campo, const QByteArray &valor);
    // Reads the field; a length byte larger than the capacity (or than the record) is limited to it.
    static QByteArray Ler(const QByteArray &registro, TCampoRegistro campo);
};

// The module's request (303 bytes).
struct TSolicitacaoModulo {
    static constexpr int kTamanho = 303;
    static constexpr TCampoRegistro kHandle{0, 100};
    static constexpr TCampoRegistro kChave{101, 100};
    static constexpr TCampoRegistro kModulo{202, 100};

    QString Handle;
    QString Chave;
    QString Modulo;

    QByteArray Gravar(const TEvCriptografa &cripto) const;
    // A field that does not decipher reads as empty.
    static TSolicitacaoModulo Ler(const QByteArray &registro, const TEvCriptografa &cripto);
};

// The main program's reply (890 bytes).
struct TRespostaModuloPrincipal {
    static constexpr int kTamanho = 890;
    static constexpr TCampoRegistro kLogin{0, 120};
    static constexpr TCampoRegistro kSenha{121, 100};
    static constexpr TCampoRegistro kUsuario{222, 120};
    static constexpr TCampoRegistro kCodigo{343, 100};
    static constexpr TCampoRegistro kReservado1{444, 100};
    static constexpr TCampoRegistro kVersaoFB{545, 100};
    static constexpr TCampoRegistro kEcoChave{646, 100};
    static constexpr TCampoRegistro kStatus{747, 10};
    static constexpr TCampoRegistro kNaoLido{758, 100};
    static constexpr TCampoRegistro kReservado2{859, 30};

    QString Login;
    QString Senha;
    QString Usuario;
    QString Codigo;
    QString Reservado1;
    QString VersaoFB;
    QString EcoChave;
    QString Status;
    QString Reservado2;
    // The status field as it came. With our cipher (a 12-byte tag per value) no enciphered value
    // fits its 10 characters, so the field carries the first 10 hex digits, cut by its width as any
    // short string is; being deterministic, they still tell "F" from any other value.
    QByteArray StatusCifrado;

    // True when the status flag is "F" in either letter case: the user is not logged in.
    bool UsuarioNaoLogado(const TEvCriptografa &cripto) const;

    QByteArray Gravar(const TEvCriptografa &cripto) const;
    // Each field deciphered and cut to its capacity; a field that does not decipher (damaged, or cut
    // by its width) reads as empty.
    static TRespostaModuloPrincipal Ler(const QByteArray &registro, const TEvCriptografa &cripto);
    // Overwrites the password in memory.
    void ApagarSenha();
};
