/*
 * Lists the 2019 bidding procurements of an entity for a send window and uploads the documents of
 * the ticked ones to the Colare web service. TRecursosEnvio settles the connection, entity,
 * session, user and clock that the modules, the checks and the sender share. ListarRegistros fills
 * qryRegistros; Enviar narrows it to the ticked, unsent rows, takes their keys and hands them one
 * by one to a single sender. For each key the sender loads the procurement, validates its
 * documents, then uploads and logs them. Errors gather in the sender's list, which is copied to
 * mtErros at the end, and the listing is opened again.
 */
#include "court/client/sendframework/DMColareEnvio.h"

#include "court/client/session/ColareLog.h"
#include "court/client/session/DMColarePrincipal.h"
#include "court/client/transport/ColareJson.h"
#include "court/client/transport/ColareTransmissor.h"
#include "model/DMConexoes.h"
#include "model/DMSessao.h"
#include "model/Modelos.h"
#include "model/Repositorios.h"
#include "platform/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>

namespace {
const QString kLineBreak = QStringLiteral("\r\n");

QString Aspas(const QString &t) {
    return QLatin1Char('"') + t + QLatin1Char('"');
}
} // namespace

// ---- resources

TRecursosEnvio::TRecursosEnvio(TContextoLayoutColare contexto) : m_contexto(std::move(contexto)) {
    // A connection given by the context wins over the program's shared one. It is settled first
    // because the entity below may have to be queried through it.
    m_conexao = m_contexto.Conexao ? m_contexto.Conexao : (DMConexoes ? DMConexoes->ConexaoQUVA() : nullptr);
    if (!m_conexao)
        throw EZuvError(
            QStringLiteral("A conexão com o banco de dados da contabilidade não está disponível."));
    // Three sources in order: the entity given, the session's client, the lowest DB in CADCLI. The
    // session's client is used only when the context brought no connection of its own, since that
    // client's number belongs to the program's database and could name another entity elsewhere.
    if (m_contexto.DB)
        m_db = *m_contexto.DB;
    else if (DMSessao && !m_contexto.Conexao)
        m_db = DMSessao->Cliente().DB();
    else
        m_db = m_conexao->ExecSQLScalar(QStringLiteral("SELECT FIRST 1 DB FROM CADCLI ORDER BY DB")).toInt();
}

// Queried at each call and not kept, so a change of MEXER shows at once. The trim drops the
// padding a fixed-width column would bring.
QString TRecursosEnvio::Exercicio() const {
    return m_conexao->ExecSQLScalar(QStringLiteral("SELECT MEXER FROM CADCLI WHERE DB = :DB"), {{"DB", m_db}})
        .toString()
        .trimmed();
}

// Resolved at each call, unlike the connection and the entity, which the constructor fixes. A
// session that comes into being after this object is therefore still found; with none the result
// is null.
TDMColarePrincipal *TRecursosEnvio::Sessao() const {
    return m_contexto.Sessao ? m_contexto.Sessao : DMColarePrincipal;
}

// The pointer returned is borrowed: the context or the session keeps the user alive, so callers
// must not delete it. It is null when neither has one.
IUsuario *TRecursosEnvio::Usuario() const {
    if (m_contexto.Usuario)
        return m_contexto.Usuario.get();
    return DMSessao ? DMSessao->UsuarioConectado().get() : nullptr;
}

// Without a session the official environment is taken. The value matters beyond the upload, as
// both the listing and the search for files already sent are limited to it.
int TRecursosEnvio::Ambiente() const {
    TDMColarePrincipal *s = Sessao();
    return TColareAmbienteHelper::ToInteger(s ? s->Ambiente() : TColareAmbiente::Oficial);
}

// The context may bring its own clock, which lets a caller fix the time written to the file log.
QDateTime TRecursosEnvio::Agora() const {
    return m_contexto.Agora ? m_contexto.Agora() : QDateTime::currentDateTime();
}

// ---- the outer window's module

TDMColareEnvio::TDMColareEnvio(QObject *parent, TContextoLayoutColare contexto)
    : TDMBaseZUVGO(parent), m_recursos(std::move(contexto)) {}

void TDMColareEnvio::CarregarLayoutsPrestacaoContas(QStringList *Items) {
    TColareLayoutsUtils::CarregarLayouts(
        Items, {TColareLayouts::Nenhum, TColareLayouts::AtosPessoal, TColareLayouts::FolhaPagamento});
}

void TDMColareEnvio::CarregarMesesPrestacaoContas(QStringList *Items) {
    TMesesUtils::CarregarMeses(Items, false);
}

void TDMColareEnvio::CarregarAnoPrestacaoContas(QStringList *Items) {
    // The list belongs to the caller and must exist. It is emptied before the exercise goes in, so
    // calling this again does not pile up items.
    if (!Items)
        throw EZuvError(QStringLiteral("Items não foi inicializado."));
    Items->clear();
    *Items << m_recursos.Exercicio();
}

// ---- send modules

TDMColareEnvioBase::TDMColareEnvioBase(QObject *parent, TContextoLayoutColare contexto)
    : TDMBaseZUVGO(parent), m_recursos(std::move(contexto)) {
    // The connection comes from m_recursos, which is built before this body runs. The query keeps
    // a pointer to it, so the connection must outlive the module.
    qryRegistros.SetConnection(&m_recursos.Conexao());
    qryRegistros.SetCachedUpdates(true);
    // Registered before the first opening so that it acts on each one. It lifts the required mark
    // from the fields, since ticking a row must not be held back by some other column that is
    // empty.
    qryRegistros.AddHandler(TDataSetEvent::AfterOpen, [](TClientDataSet &ds) {
        for (int i = 0; i < ds.FieldCount(); ++i)
            ds.Fields(i).SetRequired(false);
    });
    // Only the fields are laid down here. The table itself is created in Enviar, once there are
    // errors to put in it.
    TColareErroValidacao::DefinirCampos(mtErros);
}

// ---- listing of bidding phase 1

void TLicitacaoFase1DAO2019::Listar(int Entidade, int Mes, TFDQuery &DataSet,
                                    const std::shared_ptr<IGridConfig> &GridConfig) {
    // A data row of this layout, origin and environment with a court id tells that the procurement went
    // (the latest such row gives the date); without one, the latest row of the three. One row each.
    // A procurement whose modality is unknown (no legal description, no modality text) is taken for
    // no kind and left out, as a waiver is. The modalities are one register of the whole file, found
    // by their code alone.
    DataSet.Close();
    // ENVIAR starts as 'N' in each row and becomes the user's tick; SITUACAO comes from the data
    // row picked by the subselect. With log rows 5 (court id) and 9 (no id), IIF sorts 5 first and
    // the procurement shows as ENVIADO; with 9 alone it shows as NÃO ENVIADO. The modality test
    // has two ways in: the legal description of the joined MODLIC row, or the old text code when
    // CODMOD is null. COMP = '3' lets a procurement through without items in CADPROLIC. Enviar
    // depends on the names ENVIAR, SITUACAO and NUMLIC and on these two texts.
    DataSet.SetSQL(QStringLiteral(
        "SELECT CAST('N' AS VARCHAR(1)) AS ENVIAR, "
        "CAST(TRIM(CASE WHEN DADENV.IDCOLARE IS NOT NULL THEN 'ENVIADO' ELSE 'NÃO ENVIADO' END) AS "
        "VARCHAR(20)) "
        "AS SITUACAO, DADENV.DATAENVIO, LIC.EMPRESA, LIC.PROCLIC, "
        "CAST(EXTRACT(MONTH FROM LIC.DTENV) AS SMALLINT) AS MES, LIC.ANO, LIC.PROCESSO, LIC.PROCESSO_ANO, "
        "LIC.DATAE, LIC.DTENV, LIC.DTREAL, LIC.DISCR, LIC.NUMLIC "
        "FROM CADLIC LIC "
        "LEFT JOIN MODLIC ON MODLIC.CODMOD = LIC.CODMOD "
        "LEFT JOIN COLARE_DADOSENVIADOS DADENV ON DADENV.ID = ("
        "  SELECT FIRST 1 D.ID FROM COLARE_DADOSENVIADOS D "
        "  WHERE D.DB = LIC.DB AND UPPER(D.ORIGEM) = 'CADLIC' "
        "  AND D.IDORIGEM = CAST(LIC.NUMLIC AS VARCHAR(20)) AND D.CODSPC = :SPC AND D.CODSLP = :SLP "
        "  AND D.CODAMBIENTEENVIO = :AMBIENTE ORDER BY IIF(D.IDCOLARE IS NULL, 1, 0), D.ID DESC) "
        "WHERE LIC.DB = :DB AND LIC.EMPRESA = :EMPRESA AND EXTRACT(MONTH FROM LIC.DTENV) = :MES "
        "AND LIC.ANO = '2019' "
        "AND (UPPER(MODLIC.DESCMODLEI) NOT IN ('DISPENSA', 'INEXIGIBILIDADE') "
        "  OR (LIC.CODMOD IS NULL AND UPPER(LIC.MODLIC) NOT IN ('DI01', 'DI02', 'IN01'))) "
        "AND (LIC.COMP = '3' OR EXISTS (SELECT 1 FROM CADPROLIC P WHERE P.DB = LIC.DB AND P.NUMLIC = "
        "LIC.NUMLIC)) "
        "ORDER BY LIC.ANO, LIC.PROCLIC"));
    // SPC and SLP name the layout and its phase. They must be the same numbers under which the
    // data rows are logged, or a sent procurement would be listed as not sent.
    DataSet.SetParam(QStringLiteral("SPC"), TColareLayoutsHelper::ToInteger(TColareLayouts::Licitacoes));
    DataSet.SetParam(QStringLiteral("SLP"), TColareLayoutsLicitacoes2019Helper::ToInteger(
                                                TColareLayoutsLicitacoes2019::LICITACAOFASE1));
    DataSet.SetParam(QStringLiteral("AMBIENTE"), m_ambiente);
    DataSet.SetParam(QStringLiteral("DB"), m_db);
    // The month is matched against DTENV, the opening date, while the year is fixed in the SQL
    // through LIC.ANO and does not depend on a parameter.
    DataSet.SetParam(QStringLiteral("EMPRESA"), Entidade);
    DataSet.SetParam(QStringLiteral("MES"), Mes);
    DataSet.Open();
    // The grid is optional: without a configuration the query is left open and ready, which is
    // enough for a caller that only needs the rows.
    if (!GridConfig)
        return;
    struct TColuna {
        const char *Nome;
        const char *Titulo;
        int Largura;
        // Empty means that no alignment is set on the column, leaving it to the grid
        // configuration.
        std::optional<TAlinhamentoColuna> Alinhamento;
    };
    // The order here is the order in which the columns are added. Each Nome has to match a column
    // of the SELECT above. The names are plain ASCII, while the titles carry accents and so are
    // read as UTF-8 further down.
    const TColuna colunas[] = {{"ENVIAR", "Enviar", 50, {}},
                               {"SITUACAO", "Situação", 100, TAlinhamentoColuna::taCentro},
                               {"DATAENVIO", "Data envio", 70, {}},
                               {"EMPRESA", "Entidade", 65, {}},
                               {"PROCLIC", "Licitação", 70, {}},
                               {"MES", "Mês", 35, {}},
                               {"ANO", "Ano", 35, {}},
                               {"PROCESSO", "Processo admin.", 100, TAlinhamentoColuna::taDireita},
                               {"PROCESSO_ANO", "Ano proc. admin.", 100, {}},
                               {"DATAE", "Data edital", 70, {}},
                               {"DTENV", "Data abertura", 80, {}},
                               {"DTREAL", "Data realização", 90, {}},
                               {"DISCR", "Objeto", 2000, {}},
                               {"NUMLIC", "Chave", 50, {}}};
    IGridConfigBuilder &b = GridConfig->Configurar(TTipoGrid::tgVclDBGrid);
    for (const auto &c : colunas) {
        IGridConfigColumnBuilder &col =
            b.Coluna(QString::fromLatin1(c.Nome)).Titulo(QString::fromUtf8(c.Titulo)).Largura(c.Largura);
        if (c.Alinhamento)
            col.Alinhamento(*c.Alinhamento);
        // Each column is closed before the next one is begun on the same builder.
        col.FimColuna();
    }
}

std::shared_ptr<ILicitacaoFase1Repositorio2019>
TColareLayout2019RepositorioFactory::LicitacaoFase1Repositorio(int db, int ambiente) {
    // A new object for each call, holding nothing but the entity and the environment, so a change
    // of session environment is picked up by the next listing.
    return std::make_shared<TLicitacaoFase1DAO2019>(db, ambiente);
}

// ---- the 2019 bidding module

TDMColareEnvioLicitacoes2019::TDMColareEnvioLicitacoes2019(QObject *parent, TContextoLayoutColare contexto)
    : TDMColareEnvioBase(parent, std::move(contexto)) {}

void TDMColareEnvioLicitacoes2019::CarregarEntidades(QStringList *Items, QStringList *Values) {
    auto repo = TQUVARepositorioFactory::EntidadeRepositorio(&m_recursos.Conexao());
    repo->ListarEntidades(Items, Values, false, false, {}, false, QString());
}

void TDMColareEnvioLicitacoes2019::CarregarLayoutsPrestacaoConta(QStringList *Items) {
    FLayout.GetLayoutsNome(Items);
}

void TDMColareEnvioLicitacoes2019::ListarRegistros(int Entidade, TColareLayoutsLicitacoes2019 Layout,
                                                   int Mes) {
    // The configuration is registered before the layout is looked at, so a layout without a
    // listing still has an entry under this name, only with no columns set here. Listar then fills
    // that same object through GetGridConfig.
    AddGridConfig(kGridListagem, TGridConfigFactory::Configuracao());
    if (Layout != TColareLayoutsLicitacoes2019::LICITACAOFASE1)
        return;
    TColareRepositorioFactory::Layout2019Repositorios()
        .LicitacaoFase1Repositorio(m_recursos.DB(), m_recursos.Ambiente())
        ->Listar(Entidade, Mes, qryRegistros, GetGridConfig(kGridListagem));
}

std::shared_ptr<IRespostaMetodo>
TDMColareEnvioLicitacoes2019::Enviar(int Mes, int Ano, int Entidade,
                                     TColareLayoutsLicitacoes2019 LayoutSelecionado,
                                     IProgressoHandler &Progresso) {
    // Kept before the send puts its own filter in place; the relisting at the end gives it back.
    const QString filtroAnterior = qryRegistros.Filter();
    auto resposta = NovaRespostaMetodo();
    // The list comes back whatever the send did, with the user's filter.
    struct TRelistar {
        TDMColareEnvioLicitacoes2019 *dm;
        int entidade, mes;
        TColareLayoutsLicitacoes2019 layout;
        QString filtro;
        // Runs on each way out of Enviar, be it an early return, the normal end or an exception,
        // because the object is declared ahead of them all. An exception leaving a destructor
        // would end the program, hence the catch of everything.
        ~TRelistar() {
            try {
                // The send's filter goes first, so that the new listing is not narrowed to ticked
                // rows. The new rows all come with ENVIAR = 'N', so the ticks do not survive a
                // send.
                dm->qryRegistros.SetFilter(QString());
                dm->ListarRegistros(entidade, layout, mes);
                dm->qryRegistros.SetFilter(filtro);
                if (dm->qryRegistros.Active())
                    dm->qryRegistros.First();
            } catch (...) {
                // A failed relisting must not hide the send's own outcome.
            }
        }
    } relistar{this, Entidade, Mes, LayoutSelecionado, filtroAnterior};

    // A query that was never opened, or that holds some other listing, has no ticks to read.
    // Testing the fields here keeps the filter below from naming columns that do not exist.
    const bool temCampos = qryRegistros.Active() && qryRegistros.FindField(QStringLiteral("ENVIAR")) &&
                           qryRegistros.FindField(QStringLiteral("SITUACAO"));
    if (temCampos) {
        // Filtering is switched off while the text changes and on again after it, so the old and
        // new conditions do not mix. Rows already sent are dropped even if ticked: 'S' with
        // 'ENVIADO' does not pass. The text must stay equal to the one the listing's SQL produces.
        qryRegistros.SetFiltered(false);
        qryRegistros.SetFilter(QStringLiteral("UPPER(ENVIAR) = 'S' AND UPPER(SITUACAO) = 'NÃO ENVIADO' "));
        qryRegistros.SetFiltered(true);
        qryRegistros.First();
    }
    if (!temCampos) {
        resposta->Erro(
            QStringLiteral("Não foi possível verificar se existem registros para serem enviados.") +
            kLineBreak + QStringLiteral("Por favor entre em contato com o suporte."));
        return resposta;
    }
    if (qryRegistros.IsEmpty()) {
        resposta->Erro(QStringLiteral("Não existem registros para serem enviados."));
        return resposta;
    }
    // NUMLIC is the key that the sender looks procurements up by, so its absence is reported
    // before anything is sent.
    if (LayoutSelecionado == TColareLayoutsLicitacoes2019::LICITACAOFASE1 &&
        !qryRegistros.FindField(QStringLiteral("NUMLIC"))) {
        resposta->Erro(QStringLiteral("Não foi possível encontrar o(s) campo(s) de identificação do(s) "
                                      "registro(s).") +
                       kLineBreak + QStringLiteral("Por favor entre em contato com o suporte."));
        return resposta;
    }
    // Counted with the filter on, so it is the number of rows about to be sent and not the size of
    // the listing.
    const int total = qryRegistros.RecordCount();
    Progresso.SetTotal(QStringLiteral("0 de %1").arg(total));
    // The errors of an earlier run are dropped here. As the table is created again only when there
    // is something to save, it stays closed after a run that reported nothing.
    if (mtErros.Active())
        mtErros.Close();
    if (LayoutSelecionado != TColareLayoutsLicitacoes2019::LICITACAOFASE1)
        return resposta;

    Progresso.SetStatus(QStringLiteral("Enviando dados da Licitação Fase 1"));
    Progresso.SetLog(QStringLiteral("Iniciando envio dos dados da Licitação Fase 1..."));
    Progresso.SetLog(QString());
    Progresso.SetLog(QString());
    // The closing log lines are needed on both the normal and the failing way out, so they are
    // kept in one place.
    auto fim = [&Progresso] {
        Progresso.SetLog(QStringLiteral("Fim do envio dos dados da Licitação Fase 1..."));
        Progresso.SetLog(QString());
        Progresso.SetLog(QString());
    };
    try {
        // One sender serves the whole run: its error list grows across the procurements and its
        // temporary folder is shared by them. It lives inside the try, so the folder is gone
        // before the closing lines are logged.
        TColareTransmissorLicitacaoFase1 transmissor(m_recursos);
        // The keys first: the sends do not move the list's cursor about.
        QStringList chaves;
        for (qryRegistros.First(); !qryRegistros.Eof(); qryRegistros.Next())
            chaves << qryRegistros.FieldByName(QStringLiteral("NUMLIC")).AsString();
        for (int i = 0; i < chaves.size(); ++i) {
            Progresso.SetTotal(QStringLiteral("%1 de %2").arg(i + 1).arg(total));
            // Only a cancel is handled here. A failed validation or upload is recorded inside the
            // sender, which returns normally, so the next procurement still gets its turn; an
            // exception from elsewhere, such as the loading of the procurement, ends the run
            // through the outer handler.
            try {
                transmissor.Enviar(Mes, Ano, chaves[i], Progresso);
            } catch (const ETransporteCancelado &) {
                // The user stopped the run: the procurements after this one are not sent.
                resposta->AdicionarMensagem(
                    QStringLiteral("Envio cancelado pelo usuário: %1 de %2 licitação(ões) processada(s) antes do "
                                   "cancelamento; as demais não foram enviadas.")
                        .arg(i)
                        .arg(total));
                // Leaves the loop but not the method, so errors found before the cancel still
                // reach mtErros. If the user stops during the second of three, i is 1 and the
                // message says 1 of 3 processed.
                break;
            }
        }
        if (!transmissor.GetErros().empty()) {
            mtErros.CreateDataSet();
            for (const auto &e : transmissor.GetErros()) {
                mtErros.Append();
                e->SaveToDataSet(mtErros);
                mtErros.Post();
            }
        }
    } catch (...) {
        // The exception goes on to the caller after the log is closed; the relisting still happens
        // as the stack unwinds.
        fim();
        throw;
    }
    fim();
    return resposta;
}

// ---- checks of a procurement

TColareValidaLicitacaoFase1::TColareValidaLicitacaoFase1(int Mes, int Ano, const TLicitacao *Licitacao,
                                                         TListaErrosValidacao *Erros,
                                                         const TRecursosEnvio &recursos)
    : FMes(Mes), FAno(Ano), FLicitacao(Licitacao), FErros(Erros), m_recursos(recursos) {}

// Compares the length of the shared list before and after, because it may already hold errors of
// earlier procurements. If it had two entries and the edital is missing, it ends with three and
// the result is false.
bool TColareValidaLicitacaoFase1::ValidarDocumentos() {
    const std::size_t antes = FErros->size();
    const QString proclic = FLicitacao->PROCLIC();
    // Fills in what the errors of this check have in common, so that the calls give only the code
    // and the texts. The entry is filed under PROCLIC, the number the user knows, and not under
    // the key.
    auto erro = [&](const char *codigo, const QString &descricao, const QString &mensagem,
                    const QString &solucao) {
        FErros->push_back(std::make_unique<TColareErroValidacao>(
            TColareTipoErroValidacao::QUVA, TColareNivelErroValidacao::Erro,
            TColareLayoutsHelper::ToInteger(TColareLayouts::Licitacoes),
            TColareLayoutsLicitacoes2019Helper::ToInteger(TColareLayoutsLicitacoes2019::LICITACAOFASE1), FMes,
            FAno, QString::fromLatin1(codigo), proclic, descricao, mensagem, solucao));
    };
    // Stops at once, without looking at the documents, as nothing of such a year can be sent from
    // here.
    if (FAno < 2019) {
        erro("LF1-V-000.001", QStringLiteral("Ano de envio é inválido."),
             QStringLiteral("Envios de exercícios anteriores a 2019 devem ser feitos pelo TORVIM."),
             QStringLiteral("Entre na geração do TORVIM e gere o pacote correspondente."));
        return false;
    }
    QByteArray conteudo;
    // The content is read only to learn whether it is there. Using the sender's own loader means
    // that the check and the upload agree on what counts as a document. A missing edital does not
    // stop the check, so the user hears of both documents in one go.
    if (!TColareTransmissorLicitacaoFase1::CarregarDocumento(
            m_recursos, FLicitacao->NUMLIC(), TColareTransmissorLicitacaoFase1::kDocEdital, conteudo))
        erro("LF1-V-000.002", QStringLiteral("Edital da licitação não disponível."),
             QStringLiteral("O edital da licitação não está disponível para envio para a licitação ") +
                 proclic + QLatin1Char('.'),
             QStringLiteral("Entre no Módulo Compras gere e anexe o edital da licitação ") + proclic +
                 QLatin1Char('.'));
    if (!TColareTransmissorLicitacaoFase1::CarregarDocumento(
            m_recursos, FLicitacao->NUMLIC(), TColareTransmissorLicitacaoFase1::kDocComprovante, conteudo))
        erro(
            "LF1-V-000.003",
            QStringLiteral("Comprovante de publicação do edital da licitação não disponível."),
            QStringLiteral("O Comprovante de publicação do edital não está disponível para envio para a "
                           "licitação ") +
                proclic + QLatin1Char('.'),
            QStringLiteral("Entre no Módulo Compras gere e anexe o comprovante de publicação da licitação ") +
                proclic + QLatin1Char('.'));
    return FErros->size() == antes;
}

// ---- sender of one procurement

TColareTransmissorLicitacaoFase1::TColareTransmissorLicitacaoFase1(const TRecursosEnvio &recursos)
    : m_recursos(recursos) {}

// Defined here and not in the header because QTemporaryDir is only declared there, and the
// unique_ptr needs the full type to delete it.
TColareTransmissorLicitacaoFase1::~TColareTransmissorLicitacaoFase1() = default;

std::unique_ptr<TLicitacao>
TColareTransmissorLicitacaoFase1::CarregarLicitacao(const TRecursosEnvio &recursos, int numlic) {
    TFDQuery q(&recursos.Conexao());
    q.SetSQL(QStringLiteral("SELECT * FROM CADLIC WHERE DB = :DB AND NUMLIC = :NUMLIC"));
    q.SetParam(QStringLiteral("DB"), recursos.DB());
    q.SetParam(QStringLiteral("NUMLIC"), numlic);
    q.Open();
    // No row is an ordinary answer, given as null, which the caller must test. The search takes
    // both entity and key, so the same number in another entity is not found.
    if (q.IsEmpty())
        return nullptr;
    auto l = std::make_unique<TLicitacao>();
    l->LoadFromDataSet(q);
    return l;
}

bool TColareTransmissorLicitacaoFase1::CarregarDocumento(const TRecursosEnvio &recursos, int numlic,
                                                         int codigoTce, QByteArray &conteudo) {
    // The document is its stored PDF: a row only generated (no file attached), with an empty file or
    // with a file of another kind is no edital to send as a PDF, as the conversion of the older send
    // record and the court layouts take only the PDF rows of a document.
    TFDQuery q(&recursos.Conexao());
    // The court's type belongs to the model and not to the document, hence the join. Where several
    // PDFs qualify, the highest PK_DOCUMENTOS_RTF wins, so a document attached again replaces the
    // earlier one in the send.
    q.SetSQL(QStringLiteral("SELECT FIRST 1 D.ARQDIGITAL FROM DOCUMENTOS_RTF D "
                            "INNER JOIN MODELO_RTF M ON M.CODIGO = D.TIPO "
                            "WHERE D.DB = :DB AND D.NUMLIC = :NUMLIC AND M.CODIGO_TCE = :CODIGO_TCE "
                            "AND UPPER(TRIM(D.TPARQDIGITAL)) = 'PDF' AND D.ARQDIGITAL IS NOT NULL "
                            "AND OCTET_LENGTH(D.ARQDIGITAL) > 0 "
                            "ORDER BY D.PK_DOCUMENTOS_RTF DESC"));
    q.SetParam(QStringLiteral("DB"), recursos.DB());
    q.SetParam(QStringLiteral("NUMLIC"), numlic);
    q.SetParam(QStringLiteral("CODIGO_TCE"), codigoTce);
    q.Open();
    // On false the caller's buffer is left untouched, so its content means something only after a
    // true.
    if (q.IsEmpty())
        return false;
    conteudo = q.FieldByName(QStringLiteral("ARQDIGITAL")).AsBytes();
    return true;
}

void TColareTransmissorLicitacaoFase1::AdicionarErro(int Mes, int Ano, const QString &Codigo,
                                                     const QString &Cadastro, const QString &Descricao,
                                                     const QString &Mensagem, const QString &Solucao,
                                                     TColareNivelErroValidacao Nivel) {
    // Goes to the same list the validator writes to, so both kinds come out in one table. Codes
    // with T are raised by the sender and those with V by the validator.
    FErros.push_back(std::make_unique<TColareErroValidacao>(
        TColareTipoErroValidacao::QUVA, Nivel, TColareLayoutsHelper::ToInteger(TColareLayouts::Licitacoes),
        TColareLayoutsLicitacoes2019Helper::ToInteger(TColareLayoutsLicitacoes2019::LICITACAOFASE1), Mes, Ano,
        Codigo, Cadastro, Descricao, Mensagem, Solucao));
}

void TColareTransmissorLicitacaoFase1::Enviar(int Mes, int Ano, const QString &Cadastro,
                                              IProgressoHandler &Progresso) {
    bool ok = false;
    // A key that is not a whole number is looked up as -1 and so meant to end in the not-found
    // branch below, with the original text quoted in the message.
    const int numlic = Cadastro.trimmed().toInt(&ok);
    std::unique_ptr<TLicitacao> licitacao = CarregarLicitacao(m_recursos, ok ? numlic : -1);
    if (!licitacao) {
        Progresso.SetLog(QStringLiteral("Não foi possível localizar a licitação referente a chave ") +
                         Aspas(Cadastro) + QStringLiteral(", o registro não será enviado."));
        Progresso.SetLog(QString());
        Progresso.SetLog(QString());
        AdicionarErro(Mes, Ano, QStringLiteral("LF1-T-000.001"), Cadastro,
                      QStringLiteral("Licitação não encontrada pela chave de identificação."),
                      QStringLiteral("Não foi possível localizar a licitação referente a chave ") +
                          Aspas(Cadastro) + QLatin1Char('.'),
                      QStringLiteral("Por favor entre em contato com o suporte."));
        return;
    }
    const QString proclic = licitacao->PROCLIC();
    Progresso.SetLog(QStringLiteral("Iniciando envio da licitação ") + proclic + QStringLiteral("..."));
    // The validator borrows the procurement, the error list and the resources, all of which
    // outlive it here.
    TColareValidaLicitacaoFase1 validador(Mes, Ano, licitacao.get(), &FErros, m_recursos);
    Progresso.SetLog(QStringLiteral("Validando os documentos..."));
    if (!validador.ValidarDocumentos()) {
        Progresso.SetLog(QStringLiteral(
            "Falha na validação dos documentos. Verifique o log de inconsistências, envio cancelado."));
        return;
    }
    Progresso.SetLog(QStringLiteral("Documentos validados."));
    Progresso.SetLog(QStringLiteral("Iniciando envio dos documentos...."));
    // The two descriptions let one method send both documents. Prefixo starts the file name, Nome
    // and NomeFalha go into the messages, and CodigoFalha tells in the error list which upload
    // failed.
    const TDocumento edital{kDocEdital, QStringLiteral("Edital_"), QStringLiteral("Edital"),
                            QStringLiteral("edital"), QStringLiteral("LF1-T-000.003")};
    const TDocumento comprovante{kDocComprovante, QStringLiteral("ComprovantePublicacaoEdital_"),
                                 QStringLiteral("Comprovante"), QStringLiteral("Comprovante"),
                                 QStringLiteral("LF1-T-000.004")};
    // The proof of publication is tried only after the edital succeeded. A document already in the
    // file log counts as success, so a new run after a failed proof skips the edital and goes
    // straight on to the proof.
    if (!EnviarDocumento(Mes, Ano, Progresso, *licitacao, edital))
        return;
    if (!EnviarDocumento(Mes, Ano, Progresso, *licitacao, comprovante))
        return;
    Progresso.SetLog(QStringLiteral("Fim do envio dos documentos...."));
    Progresso.SetLog(QStringLiteral("Iniciando conversão dos dados...."));
    // The data record of phase 1 is not sent by this sender: say so instead of ending as if it were.
    AdicionarErro(
        Mes, Ano, QStringLiteral("LF1-T-000.005"), proclic,
        QStringLiteral("Envio dos dados da licitação não disponível."),
        QStringLiteral("Os documentos da licitação ") + Aspas(proclic) +
            QStringLiteral(" foram enviados, mas o envio dos dados da Licitação Fase 1 não está "
                           "disponível nesta versão: os dados da licitação não foram enviados ao Colare."),
        QStringLiteral("Por favor entre em contato com o suporte."), TColareNivelErroValidacao::Aviso);
    Progresso.SetLog(QStringLiteral("Envio dos dados da Licitação Fase 1 não disponível nesta versão."));
}

// Returns false only after a failure it has already logged and recorded, so the caller just stops.
// A cancel is the exception to this and is thrown on.
bool TColareTransmissorLicitacaoFase1::EnviarDocumento(int Mes, int Ano, IProgressoHandler &Progresso,
                                                       const TLicitacao &Licitacao, const TDocumento &doc) {
    const QString proclic = Licitacao.PROCLIC();
    bool resultado = true;
    Progresso.SetLog(QStringLiteral("Iniciando envio do %1 para licitação ").arg(doc.Nome) + Aspas(proclic) +
                     QStringLiteral("..."));
    std::unique_ptr<TColareArquivosEnviados> enviado;
    // The search covers the entity, the environment and the document type, so an upload made in
    // the test environment does not keep the same document from going to the official one. The
    // result stays null when there is no such row.
    TQUVARepositorioFactory::ColareArquivosEnviadosRepositorio(&m_recursos.Conexao())
        ->Carregar(TCADLICTabela::GetTabela(), QString::number(Licitacao.NUMLIC()), kTipoArquivo, doc.Tipo,
                   enviado, m_recursos.Ambiente(), m_recursos.DB());
    if (enviado) {
        // A single arg is enough, because Qt replaces each occurrence of %1 with it.
        Progresso.SetLog(
            QStringLiteral("%1 já enviado anteriormente, não será feito um novo envio do %1.").arg(doc.Nome));
    } else {
        try {
            QByteArray conteudo;
            // Checked before the sends began; gone since, nothing is uploaded in its place.
            if (!CarregarDocumento(m_recursos, Licitacao.NUMLIC(), doc.Tipo, conteudo))
                throw EZuvError(
                    QStringLiteral("O PDF do %1 não está mais gravado na licitação.").arg(doc.NomeFalha));
            // The files of a send live in a folder of its own, removed with the sender.
            if (!m_pasta)
                m_pasta =
                    std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/zuvgo-envio-XXXXXX"));
            if (!m_pasta->isValid())
                throw EZuvError(QStringLiteral("Não foi possível criar a pasta temporária do envio."));
            // The slash in a number would be read as a folder, so 12/2019 becomes
            // Edital_12_2019.pdf. The replacement works on a copy, as the messages still need the
            // number as it is. This file name is also the one written to the file log.
            const QString caminho =
                m_pasta->filePath(doc.Prefixo + QString(proclic).replace(QLatin1Char('/'), QLatin1Char('_')) +
                                  QStringLiteral(".pdf"));
            QFile f(caminho);
            // Flushing is part of the test because a full disk may show only when the buffer is
            // written out, and a cut file must not be uploaded.
            if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size() || !f.flush())
                throw EZuvError(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(caminho));
            // Closed before the upload, which opens the file again by its path.
            f.close();
            EnviarArquivo(Mes, Ano, doc.Tipo, Licitacao, caminho);
        } catch (const ETransporteCancelado &) {
            Progresso.SetLog(QStringLiteral("Envio cancelado pelo usuário."));
            throw;
        } catch (const std::exception &e) {
            // The program's own exception carries its text as a QString, accents included; for
            // others the plain what() is read as UTF-8.
            const auto *z = dynamic_cast<const EZuvError *>(&e);
            const QString texto = z ? z->Message() : QString::fromUtf8(e.what());
            Progresso.SetLog(QStringLiteral("Falha ao enviar o %1 da licitação ").arg(doc.NomeFalha) +
                             Aspas(proclic) +
                             QStringLiteral(". Verifique o log de inconsistências, envio cancelado."));
            AdicionarErro(
                Mes, Ano, doc.CodigoFalha, proclic,
                QStringLiteral("Falha no envio do %1 da licitação.").arg(doc.Nome),
                QStringLiteral("Não foi possível efetuar o envio do %1 da licitação ").arg(doc.NomeFalha) +
                    Aspas(proclic) + QLatin1Char('.') + kLineBreak + kLineBreak +
                    QStringLiteral("Dados técnicos: ") + kLineBreak + texto + QLatin1Char('.'),
                QStringLiteral("Por favor entre em contato com sua representação/suporte e informe os "
                               "dados técnicos."));
            resultado = false;
        }
    }
    Progresso.SetLog(QStringLiteral("Fim do envio do %1 para licitação ").arg(doc.Nome) + Aspas(proclic) +
                     QStringLiteral("..."));
    return resultado;
}

// Uploads the file, takes the court's id from the reply and only then writes the file-log row,
// whose registration gives the return value. Refusals and unusable replies are thrown as
// EZuvError, which EnviarDocumento turns into an entry of the error list.
qint64 TColareTransmissorLicitacaoFase1::EnviarArquivo(int Mes, int Ano, int TipoDocumento,
                                                       const TLicitacao &Licitacao,
                                                       const QString &CaminhoArquivo) {
    if (!QFileInfo::exists(CaminhoArquivo)) {
        AdicionarErro(
            Mes, Ano, QStringLiteral("LF1-T-000.002"), Licitacao.PROCLIC(),
            QStringLiteral("Documento não encontrado."),
            QStringLiteral("O documento não foi encontrado ou não está acessível.") + kLineBreak +
                kLineBreak + QStringLiteral("Documento: ") + Aspas(CaminhoArquivo) + QLatin1Char('.'),
            QStringLiteral("Verifique se o arquivo existe e as permissões de acesso ao arquivo/pasta."));
        return 0;
    }
    TDMColarePrincipal *sessao = m_recursos.Sessao();
    std::shared_ptr<IWebRequestResponse> resposta;
    try {
        resposta = TColareTransmissor(sessao).EnviarArquivo(CaminhoArquivo);
    } catch (const EColareHTTPProtocolo &e) {
        // The court's refusal in its own words: the reply as JSON text when it is JSON.
        QString texto = e.ErrorMessage();
        // Reading and writing the text again gives it one uniform JSON form. When it is not JSON
        // the inner catch leaves it as received, so the user still sees the reply.
        try {
            texto = TColareJson::Escrever(TColareJson::Ler(texto));
        } catch (const EColareJson &) {
        }
        throw EZuvError(texto);
    }
    // Read before the status is tested so that a reply other than 200 can be shown in full in the
    // error.
    const TJson json = TColareJson::Ler(resposta->Content());
    const QString texto = TColareJson::Escrever(json);
    if (resposta->StatusCode() != 200)
        throw EZuvError(texto);
    const QFileInfo info(CaminhoArquivo);
    // The file's id is a text or a whole number; a list, an object or a truth value is no id.
    const bool temId = json.is_object() && json.contains("arquivo") && TColareJson::EhChave(json["arquivo"]);
    // A missing or unfit id becomes an empty text, so it meets the same refusal below as an id
    // made of blanks.
    const QString idColare = temId ? TColareJson::Texto(json["arquivo"]) : QString();
    // Without the file's id the upload is not taken as done: a file-log row would stop every later
    // send of the document while no id of it is known.
    if (idColare.trimmed().isEmpty())
        throw EZuvError(QStringLiteral("O Colare respondeu sem a chave do arquivo: ") + texto + kLineBreak +
                        QStringLiteral("O Colare pode já ter recebido o arquivo; ele será enviado de novo no "
                                       "próximo envio."));
    TColareLog log(&m_recursos.Conexao(), [this] { return m_recursos.Agora(); }, m_recursos.DB());
    // Logged under the same table, key, file type, document type and environment that
    // EnviarDocumento searches by; if one side changes, the other must follow or the document
    // would be uploaded again. The suffix comes without its dot, so pdf is stored as .pdf. The
    // reply goes in whole next to the id taken from it.
    return log.RegistrarArquivoEnviado(
        static_cast<std::uint8_t>(m_recursos.Ambiente()), TCADLICTabela::GetTabela(),
        QString::number(Licitacao.NUMLIC()), kTipoArquivo,
        TColareLayoutsHelper::ToInteger(TColareLayouts::Licitacoes),
        TColareLayoutsLicitacoes2019Helper::ToInteger(TColareLayoutsLicitacoes2019::LICITACAOFASE1), Mes, Ano,
        static_cast<std::uint8_t>(TipoDocumento), info.fileName(), QLatin1Char('.') + info.suffix(), idColare,
        m_recursos.Usuario(), sessao ? sessao->RepresentacaoSelecionada() : nullptr, QStringLiteral("JSON"),
        texto, QDateTime(), 0);
}
