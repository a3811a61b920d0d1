#pragma once
// The data modules of the send framework: the outer send window's lists (kinds, months, the
// exercise), the base of the send modules (the listing query and the in-memory error table) and the
// module of the 2019 bidding window, whose only sender uploads the documents of bidding phase 1.
#include "court/client/certificates/ProgressoHandler.h"
#include "court/client/sendframework/ColareEnvioModelos.h"
#include "foundation/core/DMBaseZUVGO.h"
#include "foundation/core/RespostaMetodo.h"
#include "foundation/db/FDQuery.h"

class TDMColarePrincipal;
class TLicitacao;

// What the send modules work with, resolved once from a layout context: empty members take the
// program's own (DMConexoes.ConexaoQUVA, the client record's entity and exercise, DMColarePrincipal,
// DMSessao's user, the clock).
class TRecursosEnvio {
public:
    explicit TRecursosEnvio(TContextoLayoutColare contexto = {});

    TFDConnection &Conexao() const { return *m_conexao; }
    int DB() const { return m_db; }
    // The client record's exercise (MEXER), as stored.
    QString Exercicio() const;
    TDMColarePrincipal *Sessao() const;
    IUsuario *Usuario() const;
    // The court environment of the session (1 official, 2 test).
    int Ambiente() const;
    QDateTime Agora() const;

private:
    TContextoLayoutColare m_contexto;
    TFDConnection *m_conexao = nullptr;
    int m_db = -1;
};

class TDMColareEnvio : public TDMBaseZUVGO {
    Q_OBJECT
public:
    explicit TDMColareEnvio(QObject *parent = nullptr, TContextoLayoutColare contexto = {});

    // "Licitações, Dispensas e Adesão a Registro de Preços" and "Receitas e Despesas Covid-19".
    void CarregarLayoutsPrestacaoContas(QStringList *Items);
    void CarregarMesesPrestacaoContas(QStringList *Items);
    // One item: the client record's exercise.
    void CarregarAnoPrestacaoContas(QStringList *Items);

    const TRecursosEnvio &Recursos() const { return m_recursos; }

private:
    TRecursosEnvio m_recursos;
};

class TDMColareEnvioBase : public TDMBaseZUVGO {
    Q_OBJECT
public:
    explicit TDMColareEnvioBase(QObject *parent = nullptr, TContextoLayoutColare contexto = {});

    // The listing; edits (the ticks) stay in memory.
    TFDQuery qryRegistros;
    // The inconsistencies of the latest send (the layout of TColareErroValidacao::SaveToDataSet).
    TClientDataSet mtErros;

    const TRecursosEnvio &Recursos() const { return m_recursos; }

protected:
    TRecursosEnvio m_recursos;
};

// The listing of one layout of the 2019 bidding accountability.
class ILicitacaoFase1Repositorio2019 {
public:
    virtual ~ILicitacaoFase1Repositorio2019() = default;
    // Sets and opens the listing on the query and, when given, fills the grid configuration.
    virtual void Listar(int Entidade, int Mes, TFDQuery &DataSet,
                        const std::shared_ptr<IGridConfig> &GridConfig) = 0;
};

// The 2019 procurements (no waivers, with items) of an entity and opening month, each with its
// latest phase-1 data row of the send log in the session's environment.
class TLicitacaoFase1DAO2019 : public ILicitacaoFase1Repositorio2019 {
public:
    TLicitacaoFase1DAO2019(int db, int ambiente) : m_db(db), m_ambiente(ambiente) {}
    void Listar(int Entidade, int Mes, TFDQuery &DataSet,
                const std::shared_ptr<IGridConfig> &GridConfig) override;

private:
    int m_db;
    int m_ambiente;
};

class TColareLayout2019RepositorioFactory {
public:
    static std::shared_ptr<ILicitacaoFase1Repositorio2019> LicitacaoFase1Repositorio(int db, int ambiente);
};

class TColareRepositorioFactory {
public:
    static TColareLayout2019RepositorioFactory Layout2019Repositorios() { return {}; }
};

// The check of a record before its upload.
class IColareValidaRegistro {
public:
    virtual ~IColareValidaRegistro() = default;
    virtual bool ValidarDocumentos() = 0;
};

class TColareValidaLicitacaoFase1 : public IColareValidaRegistro {
public:
    // The procurement and the list are the caller's.
    TColareValidaLicitacaoFase1(int Mes, int Ano, const TLicitacao *Licitacao, TListaErrosValidacao *Erros,
                                const TRecursosEnvio &recursos);
    // Before 2019 LF1-V-000.001; else LF1-V-000.002 without the edital and LF1-V-000.003 without
    // its proof of publication. True when this call added nothing.
    bool ValidarDocumentos() override;

private:
    int FMes, FAno;
    const TLicitacao *FLicitacao;
    TListaErrosValidacao *FErros;
    const TRecursosEnvio &m_recursos;
};

// The sender of one procurement of bidding phase 1: its two documents to the court's file reception,
// each upload in the file log. The phase-1 data record itself is not sent here: a procurement that
// got this far gets a warning saying so.
class TColareTransmissorLicitacaoFase1 : public TColareTransmissorBase {
public:
    // Type of file of every upload; the court's document types of the edital and of its proof.
    static constexpr int kTipoArquivo = 1;
    static constexpr int kDocEdital = 7;
    static constexpr int kDocComprovante = 15;

    explicit TColareTransmissorLicitacaoFase1(const TRecursosEnvio &recursos);
    ~TColareTransmissorLicitacaoFase1() override;

    void Enviar(int Mes, int Ano, const QString &Cadastro, IProgressoHandler &Progresso);

    // The procurement of that key of the entity; none when there is no row.
    static std::unique_ptr<TLicitacao> CarregarLicitacao(const TRecursosEnvio &recursos, int numlic);
    // The latest PDF document of the procurement whose model has that court type; empty when none.
    static bool CarregarDocumento(const TRecursosEnvio &recursos, int numlic, int codigoTce,
                                  QByteArray &conteudo);

private:
    struct TDocumento {
        int Tipo;
        QString Prefixo;
        QString Nome;        // "Edital" / "Comprovante"
        QString NomeFalha;   // in the failure line: "edital" / "Comprovante"
        QString CodigoFalha; // LF1-T-000.003 / LF1-T-000.004
    };
    bool EnviarDocumento(int Mes, int Ano, IProgressoHandler &Progresso, const TLicitacao &Licitacao,
                         const TDocumento &doc);
    qint64 EnviarArquivo(int Mes, int Ano, int TipoDocumento, const TLicitacao &Licitacao,
                         const QString &CaminhoArquivo);
    void AdicionarErro(int Mes, int Ano, const QString &Codigo, const QString &Cadastro,
                       const QString &Descricao, const QString &Mensagem, const QString &Solucao,
                       TColareNivelErroValidacao Nivel = TColareNivelErroValidacao::Erro);

    const TRecursosEnvio &m_recursos;
    std::unique_ptr<class QTemporaryDir> m_pasta;
};

class TDMColareEnvioLicitacoes2019 : public TDMColareEnvioBase {
    Q_OBJECT
public:
    static inline const QString kGridListagem = QStringLiteral("ListagemRegistros");

    explicit TDMColareEnvioLicitacoes2019(QObject *parent = nullptr, TContextoLayoutColare contexto = {});

    TColareLayoutLicitacoes2019 &Layout() { return FLayout; }

    // The entities the user may see: "number - name" and the number.
    void CarregarEntidades(QStringList *Items, QStringList *Values);
    // The ten layout names.
    void CarregarLayoutsPrestacaoConta(QStringList *Items);
    // Only bidding phase 1 has a listing; any other layout leaves the query as it is.
    void ListarRegistros(int Entidade, TColareLayoutsLicitacoes2019 Layout, int Mes);
    // Sends the ticked rows not yet sent; the inconsistencies land in mtErros. The list is read again
    // at the end, whatever happened.
    std::shared_ptr<IRespostaMetodo> Enviar(int Mes, int Ano, int Entidade,
                                            TColareLayoutsLicitacoes2019 LayoutSelecionado,
                                            IProgressoHandler &Progresso);

private:
    TColareLayoutLicitacoes2019 FLayout;
};
