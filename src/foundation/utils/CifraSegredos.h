#pragma once
// The cipher of the certificate secrets at rest (the PFX password and the PEM texts that hold the
// private key): keyed by a per-installation key file readable only by its owner, kept apart from the
// database. Texts stored earlier under the cipher's default key are still read, for migration.
#include "foundation/utils/EvCriptografa.h"

#include <QString>

class TCifraSegredos {
public:
    // `arquivoChave` empty: ArquivoPadrao().
    explicit TCifraSegredos(QString arquivoChave = {});

    // The user's configuration folder + "zuvgo/colare-certificados.key".
    static QString ArquivoPadrao();
    QString ArquivoChave() const { return m_arquivo; }

    // Creates the key file (0600) on first use. Raises ECriptografiaError when the key cannot be
    // created or read, or when the file is open to other users.
    QString Cifrar(const QString &texto) const;
    // The installation key, else the default key of older rows; raises ECriptografiaError when
    // neither deciphers the text.
    QString Decifrar(const QString &armazenado) const;
    // True when the text was stored under the default key of older rows.
    bool FormaAntiga(const QString &armazenado) const;

private:
    // Null when the file does not exist and `criar` is false.
    QString Chave(bool criar) const;

    QString m_arquivo;
};
