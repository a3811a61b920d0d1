#pragma once
// "Importar chaves anteriores": the court keys (id, send flag, send date) of six groups of records
// compared with the same records in the previous exercise's database, the copy of the previous keys
// over the current ones for the rows the user marks, and "Validar", which fills blank court columns
// of procurement processes of earlier years from the previous database.
//
// Connections belong to the thread that opened them. The work of the wait animation's worker is
// split so that the worker only ever touches connections it opens itself: the user-interface thread
// captures what the work needs (PrepararTrabalho), the worker reads or writes with connections of
// its own and returns plain rows, and the user-interface thread puts them into the lists the grids
// show (CarregarListas). The marks are read from the lists on the user-interface thread too
// (Marcados) before the worker imports them.
//
// Every list and write is limited to the client record's entity database and to the entities the
// user may see. An import is one transaction: every update with its audit row, or nothing.
#include "foundation/core/ConfDb.h"
#include "foundation/core/DMBaseZUVGO.h"
#include "foundation/core/MensagemEspera.h"
#include "foundation/data/ClientDataSet.h"
#include "foundation/db/FDConnection.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

// The six groups, in the order they are listed and imported.
enum class TGrupoChaves {
    LicitacaoFase1,
    LicitacaoFase2,
    Dispensa,
    ContratoInicial,
    ContratoAditivo,
    ContratoRescisao
};
inline constexpr int kGruposChaves = 6;

struct TImportaChavesOpcoes {
    TFDConnection *Conexao = nullptr; // current exercise (default: DMConexoes->ConexaoQUVA())
    int Db = -1;                      // entity database of the client record (-1: from DMSessao)
    // The exercise (the client record's MEXER; default: DMSessao) and the suite's settings
    // (default: the suite's INI file).
    std::function<QString()> Exercicio;
    std::function<std::shared_ptr<IConfDb>()> ConfDb;
    // The user whose login goes into the audit rows and whose entities are listed (default: DMSessao).
    std::function<QString()> Login;
    // How long the worker keeps the closing text of "Validar" on the wait window.
    int PausaMensagemMs = 2000;
    // Called by the worker at the start of a listing (tests hold it there to watch the window).
    std::function<void()> AoIniciarListagem;
};

// What the worker needs, captured on the user-interface thread.
struct TTrabalhoChaves {
    TConnectionParams Atual;
    TConnectionParams Anterior;
    int Db = 1;
    QString Login;
    int PausaMensagemMs = 2000;
    std::function<void()> AoIniciarListagem;
};

// The rows of the six lists, each in the field order of its list.
using TLinhasChaves = std::vector<QVector<QVariant>>;
using TListasChaves = std::array<TLinhasChaves, kGruposChaves>;

// The marked rows of the chosen groups (the others empty), with whether each group was chosen.
struct TMarcadosChaves {
    std::array<bool, kGruposChaves> Escolhido{};
    TListasChaves Linhas;
};

class TDMColareImportaChaves : public TDMBaseZUVGO {
    Q_OBJECT
public:
    explicit TDMColareImportaChaves(TImportaChavesOpcoes opcoes = {}, QObject *parent = nullptr);
    ~TDMColareImportaChaves() override;

    // The lists the window shows.
    TClientDataSet mtLicitacaoFase1, mtLicitacaoFase2, mtDispensa, mtContratoInicial, mtContratoAditivo,
        mtContratoRescisao;
    TClientDataSet &Lista(TGrupoChaves g);
    // Only proves that the previous database opens.
    TFDConnection ConexaoAnteriorTeste;

    // Opens the previous exercise's database and closes it again. A database that does not open
    // raises its error, its text never holding the password.
    bool ExisteExercicioAnterior();

    // ---- on the calling thread, in one go
    void ListarRegistros();
    void ImportarRegistros(bool ImportaLicitacaoFase1, bool ImportaLicitacaoFase2, bool ImportaDispensa,
                           bool ImportaContratoInicial, bool ImportaContratoAditivo,
                           bool ImportaContratoRescisao, const TSetMensagem &SetMensagem);
    void Importa_DADOS_CADLIC_ANT(const TSetMensagem &SetMensagem);

    // ---- the same split for the worker
    // User-interface thread: the connections' parameters, entity database, login.
    TTrabalhoChaves PrepararTrabalho();
    // Worker: the rows of the six lists.
    static TListasChaves Listar(const TTrabalhoChaves &t);
    // User-interface thread: the lists refilled (marks lost).
    void CarregarListas(TListasChaves listas);
    // User-interface thread: the marked rows of the chosen groups.
    TMarcadosChaves Marcados(const std::array<bool, kGruposChaves> &escolhidos);
    // Worker: the import of the marked rows.
    static void Importar(const TTrabalhoChaves &t, const TMarcadosChaves &m, const TSetMensagem &SetMensagem);
    // Worker: "Validar".
    static void Validar(const TTrabalhoChaves &t, const TSetMensagem &SetMensagem);

    // The marks of a list: "S" <-> "N" on the current row; every row "S" or "N".
    static void MarcarDesmarcar(TClientDataSet &lista, const QString &campo = QStringLiteral("IMPORTAR"));
    static void MarcarTodos(TClientDataSet &lista, const QString &campo = QStringLiteral("IMPORTAR"));
    static void DesmarcarTodos(TClientDataSet &lista, const QString &campo = QStringLiteral("IMPORTAR"));

    // Algorithm of the previous exercise's parameters: the exercise minus one of the suite's settings.
    void ConexaoAnteriorQUVABeforeConnect(TFDConnection &c) const;

    // The LOG text of one change: the heading, an empty line, the key line, an empty line and one
    // line per column ("Em branco" for a blank old value, "Apagou" for a blank new one).
    struct TCampoAlterado {
        QString Rotulo; // "CODTCE", "SEQTCE", ...
        QVariant Antigo, Novo;
    };
    static QString TextoLog(const QString &linhaChave, const std::vector<TCampoAlterado> &campos);

private:
    int Db() const;
    QString LoginAtual() const;
    TConnectionParams ParametrosAnteriores() const;

    TImportaChavesOpcoes m_op;
};
