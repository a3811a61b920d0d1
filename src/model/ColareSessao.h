#pragma once
// Per-user models of the court client: its settings file, the representations the court grants
// the certificate holder, and the access token.
#include <QString>
#include <memory>
#include <vector>

// Settings of one user of the court client: folder "Colare" under the process's current folder, the
// user's folder below it (named after the login), and "colare.ini" there, section "OpenSSL".
class TConfiguracaoUsuarioColare {
public:
    // Creates both folders when missing; raises EZuvError when one cannot be created. Does not
    // read the file.
    explicit TConfiguracaoUsuarioColare(const QString &LoginUsuario);

    // Both end with a path delimiter.
    QString GetPastaColare() const { return m_pastaColare; }
    QString GetPastaUsuario() const { return FCaminhoUsuario; }
    QString CaminhoArquivo() const; // the user's "colare.ini"

    // Keys "DetectarAutomaticamente" ("S" is true; default "S") and "CaminhoInstalacao".
    void Carregar();
    void Salvar() const; // "S" or "N"

    bool OpenSSLDetectarAutomaticamente = true;
    QString OpenSSLCaminhoInstalacao;

private:
    QString m_pastaColare;
    QString FCaminhoUsuario;
};

// One representation the court grants: dates as "yyyy-mm-dd".
class TRepresentacao {
public:
    TRepresentacao() = default;
    // Copies all ten fields of the other; null leaves them empty.
    explicit TRepresentacao(const TRepresentacao *outra);

    int Codigo = 0;
    QString Representacao;
    int UnidadeId = 0;
    QString Unidade;
    QString Tipo;
    QString Poder;
    int MunicipioId = 0;
    QString Municipio;
    QString DataInicioRepresentacao;
    QString DataFimRepresentacao;
};

// The court's answer to the representations request; the list owns its elements.
class TRepresentacoesUsuario {
public:
    QString Nome; // the certificate holder's name
    std::vector<std::unique_ptr<TRepresentacao>> Representacoes;
};

class TColareToken {
public:
    QString Valor;
    int IdUnidadeGestora = -1;
};
