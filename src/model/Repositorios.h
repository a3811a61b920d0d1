#pragma once
// Repositories over the suite's tables, handed out by TQUVARepositorioFactory. Each runs on the
// connection given to the factory or, when none is given, on DMConexoes.ConexaoQUVA at the moment of
// the call. Every statement takes bound parameters.
#include "foundation/core/RespostaMetodo.h"
#include "foundation/db/FDConnection.h"
#include "model/CertificadoUsuario.h"
#include "model/ColareEnviados.h"
#include "model/Modelos.h"
#include "model/Usuario.h"

#include <QStringList>
#include <functional>
#include <memory>

class IGridConfig;

// Turns an entity code into the value of a list entry.
using TConversorValor = std::function<QString(const QString &)>;

class IEntidadeRepositorio {
public:
    virtual ~IEntidadeRepositorio() = default;
    // Clears both lists; when at least one entity results adds an empty entry to both, then per
    // entity (ordered by EMPRESA) "code - name" to Items and the code (through the converter when
    // given) to Values. Incorporated entities only with IncluirIncorporadas; with
    // ApenasEntidadesPermitidas and a non-blank login not beginning with "@", only the entities
    // granted to that login in SENHA_EMPRESA. `Opcao` is ignored. A missing list raises
    // EArgumentException "Lista "Entidades" ou "Values" não foi inicializada.".
    virtual void ListarEntidades(QStringList *Items, QStringList *Values, bool IncluirIncorporadas = false,
                                 bool Opcao = false, const TConversorValor &Conversor = {},
                                 bool ApenasEntidadesPermitidas = false, const QString &Login = {}) = 0;
    // Loads the entity of CADCLI.EMPRESA (creating the object when missing); raises
    // "Entidade principal não foi definida." when there is none.
    virtual void CarregarEntidadePrincipal(std::unique_ptr<TEntidade> &Entidade) = 0;
    // Frees the object passed in and loads that entity; raises "Entidade "<code>" não encontrada.".
    virtual void CarregarEntidade(int Codigo, std::unique_ptr<TEntidade> &Entidade) = 0;
    // Closes the dataset and opens it on EMPRESA, NOME of the entities, ordered by EMPRESA.
    virtual void CarregarDataSet(TClientDataSet &DataSet, bool IncluirIncorporadas = false) = 0;
    // Clears the list and adds "EMPRESA - NOME" per entity; raises "Lista "Entidades" não foi inicializada.".
    virtual void CarregarLista(QStringList *Lista, bool IncluirIncorporadas = false) = 0;
};

class IUsuarioRepositorio {
public:
    virtual ~IUsuarioRepositorio() = default;
    // Resets the user to its defaults and fills it from the SENHA row whose lower-cased LOGIN equals
    // the trimmed, lower-cased login; without a row the defaults stay. Raises
    // "Usuário não foi inicializado." when no object is given.
    virtual void CarregarPorLogin(const QString &Login, IUsuario *Usuario) = 0;
    // The permission text of SENHA read through the user table's cipher ("" when it cannot be read).
    static QString DecifrarPermissao(const QString &permissao);
};

class ICertificadoUsuarioRepositorio {
public:
    virtual ~ICertificadoUsuarioRepositorio() = default;
    // The user's certificates, by type, then by expiry (latest first); with ValidoEm only those
    // without an expiry or expiring at or after it (ValidoEm without a time takes the current time).
    // The list is created only when there are rows.
    virtual void ListarCertificados(const QString &Login, std::unique_ptr<TListaCertificadosUsuario> &Lista,
                                    const QString &ValidoEm = {}) = 0;
    virtual void ListarCertificadosDataSet(const QString &Login, TClientDataSet &DataSet,
                                           const QString &ValidoEm = {}) = 0;
    // Active users not beginning with "@" whose permission has "S" at position 19, with their
    // certificates; with none the dataset stays closed.
    virtual void ListarUsuariosComCertificado(TClientDataSet &DataSet,
                                              const std::shared_ptr<IGridConfig> &GridConfig) = 0;
    virtual void InserirCertificado(const TCertificadoUsuario &Certificado,
                                    std::shared_ptr<IRespostaMetodo> &Resposta) = 0;
    virtual void AtualizarCertificado(const QString &CodUsuAnterior, const QString &CertTipoAnterior,
                                      const QString &CertIdAnterior, const TCertificadoUsuario &Certificado,
                                      std::shared_ptr<IRespostaMetodo> &Resposta) = 0;
};

class IArquivosXMLRepositorio {
public:
    virtual ~IArquivosXMLRepositorio() = default;
    // Loads the dataset from the stored data packet of that name (compared without case); leaves the
    // dataset as it was when there is none.
    virtual void CarregarArquivo(const QString &NomeArquivo, TClientDataSet *DataSet) = 0;
    // Stores the dataset's data packet under the upper-cased name, inserting or editing the row.
    virtual void SalvarArquivo(const QString &NomeArquivo, TClientDataSet *DataSet) = 0;
};

class ILicitacaoRepositorio {
public:
    virtual ~ILicitacaoRepositorio() = default;
    // Frees the record held and loads the CADLIC row of that number; none when there is no row.
    virtual void CarregarLicitacao(int NumLic, std::unique_ptr<TLicitacao> &Licitacao) = 0;
};

class IDocumentosRTFRepositorio {
public:
    virtual ~IDocumentosRTFRepositorio() = default;
    // The procurement's document whose model has that court document type; none when there is no row.
    virtual void CarregarDocumento(int NumLic, int CodigoTCE, std::unique_ptr<TDocumentosRTF> &Documento) = 0;
};

class IColareDadosEnviadosRepositorio {
public:
    virtual ~IColareDadosEnviadosRepositorio() = default;
    // Appends the model as a new row and returns the ID the database generated; database errors
    // reach the caller.
    virtual qint64 Inserir(const TColareDadosEnviados &Modelo) = 0;
};

class IColareArquivosEnviadosRepositorio {
public:
    virtual ~IColareArquivosEnviadosRepositorio() = default;
    virtual qint64 Inserir(const TColareArquivosEnviados &Modelo) = 0;
    // Frees the record held; loads the latest row of that origin (compared without case), origin id,
    // file type, document type and, when Ambiente is above 0, environment, and when DB is given, of
    // that client database; none when there is no row.
    virtual void Carregar(const QString &Origem, const QString &IdOrigem, int TipoArq, int TipoDoc,
                          std::unique_ptr<TColareArquivosEnviados> &ArquivoEnviado, int Ambiente = 0,
                          std::optional<int> DB = std::nullopt) = 0;
};

class IClienteRepositorio {
public:
    virtual ~IClienteRepositorio() = default;
    // Loads the client record (the first CADCLI row by DB); false when the table is empty.
    virtual bool CarregarCliente(TCliente &Cliente) = 0;
};

class TQUVARepositorioFactory {
public:
    static std::shared_ptr<IEntidadeRepositorio> EntidadeRepositorio(TFDConnection *conexao = nullptr);
    static std::shared_ptr<IUsuarioRepositorio> UsuarioRepositorio(TFDConnection *conexao = nullptr);
    // `agora` gives the time appended to a validity date without one (default: the clock).
    static std::shared_ptr<ICertificadoUsuarioRepositorio>
    CertificadoUsuarioRepositorio(TFDConnection *conexao = nullptr, std::function<QDateTime()> agora = {});
    static std::shared_ptr<IArquivosXMLRepositorio> ArquivosXMLRepositorio(TFDConnection *conexao = nullptr);
    static std::shared_ptr<ILicitacaoRepositorio> LicitacaoRepositorio(TFDConnection *conexao = nullptr);
    static std::shared_ptr<IDocumentosRTFRepositorio>
    DocumentosRTFRepositorio(TFDConnection *conexao = nullptr);
    static std::shared_ptr<IColareDadosEnviadosRepositorio>
    ColareDadosEnviadosRepositorio(TFDConnection *conexao = nullptr);
    static std::shared_ptr<IColareArquivosEnviadosRepositorio>
    ColareArquivosEnviadosRepositorio(TFDConnection *conexao = nullptr);
    static std::shared_ptr<IClienteRepositorio> ClienteRepositorio(TFDConnection *conexao = nullptr);
};
