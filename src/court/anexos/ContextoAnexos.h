#pragma once
// What the attachment, correlation and search modules of the court client need of the session: the
// accounting connection, the entity database and exercise of the client record, the logged-in user
// and entity, and the court environment chosen in the court client. Every query they run is bound
// to `Db` and, where the user picks among entities, to the entities the user may see.
#include "foundation/db/FDQuery.h"
#include "model/RepositorioBase.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVariantMap>
#include <functional>

struct TContextoAnexos {
    TFDConnection *Conexao = nullptr;
    int Db = 1;
    int Exercicio = 0;  // MEXER
    QString Estado;     // EST
    QString Empresa;    // the logged-in entity code (blank: the client record's)
    QString EmpresaCli; // CADCLI.EMPRESA
    QString Login;      // the logged-in user; blank or "@..." sees every entity
    int Ambiente = 1;   // court environment: 1 official, 2 test
};

// Shared plumbing: queries on the context's connection, the change log applied in one transaction,
// the entities the user may see, reading a chosen file.
class TBaseAnexos : protected TRepositorioBase {
public:
    explicit TBaseAnexos(TContextoAnexos ctx);
    virtual ~TBaseAnexos() = default;
    const TContextoAnexos &Contexto() const { return m_ctx; }

    // The codes of the entities the user may see (TABEMPRESA, incorporated ones included).
    QStringList EntidadesPermitidas() const;
    // Entity items "0000 - name" and their codes, of the entities the user may see.
    void ListarEntidades(QStringList &itens, QStringList &valores) const;

protected:
    TFDConnection &Conn() const { return Conexao(); }
    // Applies the change log in one transaction; a refused row raises EZuvError with its message.
    void Aplicar(TFDQuery &q) const;
    // " col IN (:P0, :P1...)" over the permitted entities (" 1 = 0" when there is none).
    QString CondicaoEntidades(const QString &coluna, const QString &prefixo, QVariantMap &params) const;

    TContextoAnexos m_ctx;
};

// A date typed as "dd/MM/yyyy", "dd.MM.yyyy" or "yyyy-MM-dd"; invalid otherwise.
QDate LerDataDigitada(const QString &texto);
// A refused save: the warning is shown and `destino` takes the control to focus; false.
bool RecusarGravacao(const QString &mensagem, QString &destino, const QString &foco);
// A failed save: "O Seguinte erro ocorreu: " and the message, in an information box.
void MostrarErroGravacao(const std::exception &e);

// Whether the file opens with the signature every PDF starts with ("%PDF-").
bool EhArquivoPDF(const QString &caminho);
// The warning for a chosen file that is not a PDF; rotulo names the field.
QString AvisoNaoPdf(const QString &rotulo);

// The whole file; raises EZuvError when it cannot be read or is not a PDF.
QByteArray LerArquivoPDF(const QString &caminho);

// The multi-part name rule with bound values: parts split at ";" (each trimmed but the last),
// upper-cased; the first must begin UPPER(campo), the later ones occur anywhere; all required.
// The patterns go into `params` as prefixo0, prefixo1, ...
QString FiltroLikeParametros(const QString &campo, const QString &texto, const QString &prefixo,
                             QVariantMap &params);
