/*
 * Keeps one exercise's list of permanent-asset items in an in-memory dataset and stores it as a
 * single XML document in the database. Carrega_Dados fills the dataset from the exercise's own
 * document or, when there is none, from the previous exercise's, with the balances carried
 * forward. Inserir and Alterar start an edit, Confirmar posts the row and Excluir deletes it; the
 * last two then write the whole document through GravarDocumento. That method compares the stored
 * timestamp with the one this desk remembers, to notice that another desk has stored the document
 * meanwhile.
 */
#include "registers/core/DmAPC.h"

#include "foundation/core/Dialogs.h"
#include "foundation/db/TransacaoEscopo.h"
#include "foundation/reporting/DataSetPipeline.h"
#include "registers/core/ConsultasRegistro.h"

#include <QDir>

namespace {

// The movements of the exercise itself: a carry-over sets them to zero, while vsaldoant takes over
// the old balance.
const char *const kMovimentos[] = {"vinscricao", "vrecebimento", "vcancelamento", "vemcampacao"};
const char *const kValores[] = {"vsaldoant",     "vinscricao",  "vrecebimento",
                                "vcancelamento", "vemcampacao", "vsaldo"};

// vsaldoant + vinscricao - vrecebimento - vcancelamento + vemcampacao of the current row, each in cents
// and a blank or missing one as 0.
Currency SaldoDosValores(TClientDataSet &ds) {
    // For example, an opening 100.00 with 20.00 inscribed, 30.00 received, 5.00 cancelled and 1.00
    // of vemcampacao gives 86.00.
    auto v = [&](const char *c) {
        const auto f = ds.FindField(QString::fromLatin1(c));
        return f && !f->IsNull() ? f->AsCurrency().Round(2) : Currency();
    };
    return v("vsaldoant") + v("vinscricao") - v("vrecebimento") - v("vcancelamento") + v("vemcampacao");
}

// Why a data packet is no document of this register ("" when it is one): the fields it is read by.
QString DefeitoDocumento(TClientDataSet &ds) {
    // Only the presence of the fields is tested, not their types or contents. The message lists
    // all the missing ones, not just the first.
    static const char *const kCampos[] = {"sequencial", "empresa",    "codorgao",     "unidade",
                                          "exercicio",  "tplancto",   "vsaldoant",    "vinscricao",
                                          "vrecebimento", "vcancelamento", "vemcampacao", "vsaldo",
                                          "especificacao"};
    QStringList faltam;
    for (const char *c : kCampos)
        if (!ds.FindField(QString::fromLatin1(c)))
            faltam << QString::fromLatin1(c);
    return faltam.isEmpty() ? QString()
                            : QStringLiteral("Não é um documento do Ativo Permanente APC; campos ausentes: %1.")
                                  .arg(faltam.join(QStringLiteral(", ")));
}

bool Editando(TClientDataSet &cds) {
    return cds.State() == TDataSetState::dsEdit || cds.State() == TDataSetState::dsInsert;
}

} // namespace

TdmAPC::TdmAPC(TDM &dm, QObject *parent) : QObject(parent), m_dm(dm) {
    cdsapc.SetName(QStringLiteral("cdsapc"));
    cdsapc.SetInterposerRules(false);
    CriarCampos();
    cdsapc.AddHandler(TDataSetEvent::BeforePost, [](TClientDataSet &ds) {
        // The APC and BLP files carry the amounts in cents: each is kept in cents (halves away from
        // zero), so the balance is the sum of what the file shows.
        for (const char *c : kValores) {
            TField f = ds.FieldByName(QString::fromLatin1(c));
            // Written only when rounding changes the value: 10.005 becomes 10.01, 10.01 is left
            // alone and a null stays null.
            if (!f.IsNull() && f.AsCurrency().Round(2) != f.AsCurrency())
                f.SetAsCurrency(f.AsCurrency().Round(2));
        }
        // Comes after the rounding and overwrites whatever vsaldo held, typed or copied from a
        // document, so each posted row agrees with the balance formula.
        ds.FieldByName(QStringLiteral("vsaldo")).SetAsCurrency(SaldoDosValores(ds));
    });
    cdsapc.AddHandler(TDataSetEvent::OnNewRecord, [](TClientDataSet &ds) {
        for (const char *c : kValores)
            ds.FieldByName(QString::fromLatin1(c)).SetAsCurrency(Currency());
    });
}

TdmAPC::~TdmAPC() = default;

void TdmAPC::CriarCampos() {
    // Each load defines the fields again, so the earlier definitions are cleared first or they
    // would pile up.
    cdsapc.FieldDefs().clear();
    cdsapc.AddFieldDef(QStringLiteral("sequencial"), TFieldType::ftInteger);
    cdsapc.AddFieldDef(QStringLiteral("empresa"), TFieldType::ftInteger);
    cdsapc.AddFieldDef(QStringLiteral("codorgao"), TFieldType::ftString, 2);
    cdsapc.AddFieldDef(QStringLiteral("unidade"), TFieldType::ftString, 2);
    cdsapc.AddFieldDef(QStringLiteral("exercicio"), TFieldType::ftInteger);
    cdsapc.AddFieldDef(QStringLiteral("tplancto"), TFieldType::ftString, 50);
    for (const char *c : kValores)
        cdsapc.AddFieldDef(QString::fromLatin1(c), TFieldType::ftCurrency);
    cdsapc.AddFieldDef(QStringLiteral("especificacao"), TFieldType::ftString, 200);
}

// With m_ano at 2024 the current document is APC2024.XML, and the earlier one APC2023.XML in the
// previous exercise's folder. Without a folder the bare file name is used.
QString TdmAPC::CaminhoDocumento(bool anterior) const {
    const auto conf = m_dm.ConfDb();
    const QString pasta = anterior ? conf->PastaDadosAnterior() : conf->PastaDados();
    const QString nome =
        QStringLiteral("APC") + QString::number(anterior ? m_ano - 1 : m_ano) + QStringLiteral(".XML");
    return pasta.isEmpty() ? nome : QDir(pasta).filePath(nome);
}

// The timestamp of the stored document as text, or an empty string when none is stored.
// GravarDocumento relies on both meanings when it compares the result with m_marca.
QString TdmAPC::MarcaGravada() {
    return m_dm.Conexao
        .ExecSQLScalar(QStringLiteral("SELECT FIRST 1 CAST(DATAHORA AS VARCHAR(30)) FROM XMLFORFILES WHERE "
                                      "NOMEARQUIVO = :NOME"),
                       {{QStringLiteral("NOME"), TDM::NomeDocumento(m_documento)}})
        .toString();
}

// Fills the dataset from a document: row by row as stored, or with transporte as the opening rows
// of a new exercise. In both cases Post recalculates vsaldo through the BeforePost handler.
void TdmAPC::CopiarLinhas(TClientDataSet &origem, bool transporte) {
    for (origem.First(); !origem.Eof(); origem.Next()) {
        cdsapc.Append();
        if (transporte) {
            for (const char *c :
                 {"sequencial", "empresa", "codorgao", "unidade", "exercicio", "tplancto", "especificacao"}) {
                const QString n = QString::fromLatin1(c);
                if (auto f = origem.FindField(n))
                    cdsapc.FieldByName(n).SetValue(f->Value());
            }
            // An item stored without its balance (an amount left blank) carries the balance of its
            // amounts, a blank one counting as 0, as every balance here does.
            const auto saldo = origem.FindField(QStringLiteral("vsaldo"));
            // An item that ended with 86.00 opens with vsaldoant 86.00 and zero movements, so its
            // new vsaldo is 86.00 again.
            cdsapc.FieldByName(QStringLiteral("vsaldoant"))
                .SetAsCurrency(saldo && !saldo->IsNull() ? saldo->AsCurrency() : SaldoDosValores(origem));
            for (const char *c : kMovimentos)
                cdsapc.FieldByName(QString::fromLatin1(c)).SetAsCurrency(Currency());
        } else {
            for (int i = 0; i < origem.FieldCount(); ++i) {
                TField f = origem.Fields(i);
                // A column of the document that this register does not define is skipped.
                if (cdsapc.FindField(f.FieldName()))
                    cdsapc.FieldByName(f.FieldName()).SetValue(f.Value());
            }
        }
        cdsapc.Post();
        // Keeps the highest number in use for Confirmar: after rows 3, 7 and 5 it is 7, and the
        // next new row gets 8.
        m_maiorSequencial =
            qMax(m_maiorSequencial, cdsapc.FieldByName(QStringLiteral("sequencial")).AsInteger());
    }
    // Makes the copied rows the unchanged base of the dataset instead of a log of pending
    // insertions.
    cdsapc.MergeChangeLog();
    cdsapc.First();
}

TClientDataSet *TdmAPC::Carrega_Dados() {
    const QString mexer = m_dm.CadCli().FExercicio.trimmed();
    // An exercise set in the client record takes precedence over the year of the configuration.
    m_ano = mexer.isEmpty() ? m_dm.ConfDb()->Ano() : mexer.toInt();
    m_documento = CaminhoDocumento(false);
    m_maiorSequencial = 0;
    // An empty mark says that no document is stored yet, so one that appears before the first save
    // is noticed as a conflict.
    m_marca.clear();
    if (cdsapc.Active())
        cdsapc.Close();
    CriarCampos();
    cdsapc.CreateDataSet();

    if (m_dm.XML_DB_EXISTE(m_documento, false, DefeitoDocumento)) {
        TClientDataSet guardado;
        guardado.SetInterposerRules(false);
        m_dm.LOAD_XML_DB(guardado, m_documento, false, DefeitoDocumento);
        CopiarLinhas(guardado, false);
        m_marca = MarcaGravada();
        return &cdsapc;
    }

    // The previous exercise's database is needed only when this exercise has no document. If it
    // cannot be opened, null is returned and nothing is stored, so a later load can still do the
    // carry-over.
    try {
        if (!m_dm.ConexaoAnt.Connected())
            m_dm.ConexaoAnt.Open();
    } catch (const std::exception &) {
        cdsapc.Close();
        return nullptr;
    }
    // A missing earlier document is no error: the list then starts empty and is stored that way.
    const QString anterior = CaminhoDocumento(true);
    if (m_dm.XML_DB_EXISTE(anterior, true, DefeitoDocumento)) {
        TClientDataSet guardado;
        guardado.SetInterposerRules(false);
        m_dm.LOAD_XML_DB(guardado, anterior, true, DefeitoDocumento);
        CopiarLinhas(guardado, true);
    }
    // Another desk may have stored the exercise's document meanwhile: the save then reloads that
    // one, which is what this desk shows; only a save that failed is an error.
    m_recarregado = false;
    if (!GravarDocumento() && !m_recarregado)
        throw EZuvError(QStringLiteral("Erro ao salvar os dados!"));
    // A reload during the save can itself have ended with the dataset closed, hence the test
    // instead of a plain return.
    return cdsapc.Active() ? &cdsapc : nullptr;
}

// Writes the whole document, or deletes it with remover, and returns true only after the commit.
// False has two meanings that callers tell apart by m_recarregado: a conflict, after which the
// list was reloaded, or a store that was refused.
bool TdmAPC::GravarDocumento(bool remover) {
    TTransacaoEscopo transacao(m_dm.Conexao);
    // The marks differ when another desk has stored or deleted the document since this one took
    // its mark.
    if (MarcaGravada() != m_marca) {
        // Ended before the message and the reload, so the transaction does not stay open while the
        // user reads, and the reload can start its own save.
        transacao.Rollback();
        ExibeMensagem(MensagemConflito(), TMsgDlgType::mtWarning, mbOK);
        Carrega_Dados();
        // Set after the reload, because Carrega_Dados may clear this flag on its way.
        m_recarregado = true;
        return false;
    }
    if (remover) {
        if (!m_dm.XML_DB_DELETE(m_documento))
            return false;
        transacao.Commit();
        // With the document gone, the next save must expect to find none.
        m_marca.clear();
        return true;
    }
    // Folds the edits into the data, so the dataset is handed over without a log of pending
    // changes.
    cdsapc.MergeChangeLog();
    if (!m_dm.SAVE_XML_DB(cdsapc, m_documento, false))
        return false;
    // Two stores within the same instant must still be told apart.
    if (!m_marca.isEmpty())
        m_dm.Conexao.ExecSQL(
            QStringLiteral("UPDATE XMLFORFILES SET DATAHORA = DATEADD(1 MILLISECOND TO DATAHORA) "
                           "WHERE NOMEARQUIVO = :NOME AND CAST(DATAHORA AS VARCHAR(30)) = :MARCA"),
            {{QStringLiteral("NOME"), TDM::NomeDocumento(m_documento)}, {QStringLiteral("MARCA"), m_marca}});
    // The document's new moment is this desk's own only once it is committed: a refused commit
    // leaves the stored one, which the next store must still find unchanged.
    const QString marca = MarcaGravada();
    transacao.Commit();
    m_marca = marca;
    return true;
}

void TdmAPC::Inserir() {
    // The row gets its sequencial only in Confirmar, so a cancelled insertion uses up no number.
    cdsapc.Append();
}

void TdmAPC::Alterar() {
    if (!cdsapc.IsEmpty())
        cdsapc.Edit();
}

bool TdmAPC::Confirmar() {
    // Must come before Post, which ends the insert state. An edited row keeps the number it has.
    if (cdsapc.State() == TDataSetState::dsInsert)
        cdsapc.FieldByName(QStringLiteral("sequencial")).SetAsInteger(++m_maiorSequencial);
    if (Editando(cdsapc))
        cdsapc.Post();
    // After a conflict the list shows the document the other desk stored, not the row just posted.
    return GravarDocumento();
}

// True tells the caller that the edit was given up. Only the row being typed is discarded; the
// stored document is not touched.
bool TdmAPC::Cancelar() {
    if (MensagemConfirma(QStringLiteral("Deseja cancelar a digitação sem salvar?"),
                         TMsgDlgType::mtConfirmation, mbYesNo, mbYes) != mrYes)
        return false;
    if (Editando(cdsapc))
        cdsapc.Cancel();
    return true;
}

bool TdmAPC::Excluir() {
    if (cdsapc.IsEmpty())
        return false;
    if (MensagemConfirma(QStringLiteral("Deseja realmente excluir o registro selecionado?"),
                         TMsgDlgType::mtConfirmation, mbYesNo, mbYes) != mrYes)
        return false;
    // A deletion the store did not take leaves the row stored: the list shows the stored document
    // again, so it keeps the row too.
    auto mostrarGuardado = [this] {
        // A reload that fails as well must not hide the outcome of the deletion, so its exception
        // ends here.
        try {
            Carrega_Dados();
        } catch (const std::exception &) {
        }
    };
    m_recarregado = false;
    try {
        cdsapc.Delete();
        // Removing the last row deletes the document instead of storing an empty one. The next
        // Carrega_Dados then finds none and carries the previous exercise over again.
        if (!GravarDocumento(cdsapc.IsEmpty())) {
            // After a conflict GravarDocumento has already reloaded the list; only a refused store
            // still needs it.
            if (!m_recarregado)
                mostrarGuardado();
            return false;
        }
        ExibeMensagem(QStringLiteral("Registro excluído com sucesso!"), TMsgDlgType::mtInformation, mbOK);
        return true;
    } catch (const std::exception &e) {
        // An EZuvError brings its own text, while other exceptions offer only what(), read here as
        // UTF-8.
        const QString msg = dynamic_cast<const EZuvError *>(&e) ? static_cast<const EZuvError &>(e).Message()
                                                                : QString::fromUtf8(e.what());
        mostrarGuardado();
        ExibeMensagem(QStringLiteral("Erro ao tentar excluir o registro! ") + QChar(u'\r') + QChar(u'\r') +
                          msg,
                      TMsgDlgType::mtError, mbOK);
        return false;
    }
}

// A blank entity passes and leaves the row and nome as they are. An unknown one shows the message
// and returns false.
bool TdmAPC::ConfereEntidade(const QString &empresa, QString *nome) {
    if (empresa.trimmed().isEmpty())
        return true;
    const auto e = TConsultasRegistro::Banco(m_dm.CdsAux, m_dm.CadCli().DB()).Entidade(empresa);
    if (!e) {
        ExibeMensagem(QStringLiteral("Entidade Inválida!!!"), TMsgDlgType::mtInformation, mbOK);
        return false;
    }
    if (nome)
        *nome = e->Nome;
    // Fields can be set only during an edit or insertion; otherwise the call just checks the
    // entity and returns its name. The three codes come from the same look-up, so they stay
    // consistent with each other.
    if (Editando(cdsapc)) {
        cdsapc.FieldByName(QStringLiteral("empresa")).SetAsString(e->Empresa);
        cdsapc.FieldByName(QStringLiteral("codorgao")).SetAsString(e->CodOrgao);
        cdsapc.FieldByName(QStringLiteral("unidade")).SetAsString(e->Unidade);
    }
    return true;
}

QStringList TdmAPC::TiposLancamento() {
    // DescricaoTipo depends on this layout: a two-digit code, " - ", and the text from position 5
    // on.
    return {QStringLiteral("01 - Dívida Ativa Tributária"),
            QStringLiteral("02 - Dívida Ativa não Tributária"), QStringLiteral("03 - Valores (Ações, etc..)"),
            QStringLiteral("04 - Diversos (Cotas Consórcio, etc...)")};
}

QString TdmAPC::DescricaoTipo(const QString &codigo) {
    const QString c = codigo.trimmed();
    // "03" gives "Valores (Ações, etc..)"; a code not in the list comes back trimmed but otherwise
    // unchanged.
    for (const QString &t : TiposLancamento())
        if (t.left(2) == c)
            return t.mid(5);
    return c;
}

// Builds a new report on each call and replaces the one before, so a reference from an earlier
// call is no longer valid. The pipeline reads cdsapc itself, so the listing shows the rows in
// memory.
TReport &TdmAPC::relatorio() {
    auto pipeline = TReportDataSetPipeline::New(QStringLiteral("ppapc"), &cdsapc);
    m_relatorio = std::make_unique<TReport>(QStringLiteral("relatorio"), pipeline);
    TReport &r = *m_relatorio;
    r.SetCaption(QStringLiteral("Listagem do Ativo Permanente - APC"));
    r.PageSetup().PageSize = QPageSize::A4;
    r.SetOrientation(QPageLayout::Landscape);
    r.SetMargins(8, 8, 8, 8);
    r.SetDevice(TReportDevice::Screen);
    r.SetFileName(TCabecalhoCliente::ArquivoPdf(QStringLiteral("APC.pdf")));
    m_cabecalho.Montar(r, m_dm.Conexao, m_dm.CadCli().DB(),
                       QStringLiteral("Listagem do Ativo Permanente - APC"));

    // The widths add up to 276 mm (15 + 15 + 42 + 60 + 6 × 24), within the 281 mm that landscape
    // A4 leaves between the side margins. A wider column must take its space from another.
    const std::vector<TColunaLista> cols = {{"Entidade", "empresa", 15, false},
                                            {"Exercício", "exercicio", 15, false},
                                            {"Tipo de Lançamento", "tplancto", 42, false},
                                            {"Descrição", "especificacao", 60, false},
                                            {"Saldo Anterior", "vsaldoant", 24, true},
                                            {"Valor de Inscrição", "vinscricao", 24, true},
                                            {"Valor de Recebimento", "vrecebimento", 24, true},
                                            {"Valor de Cancelamento", "vcancelamento", 24, true},
                                            {"Valor de Encampação", "vemcampacao", 24, true},
                                            {"Saldo", "vsaldo", 24, true}};
    // the format's "$" is the currency symbol of the Brazilian settings
    const QString formato = QStringLiteral("R$ #,0.00;-R$ #,0.00");
    TReportBand &cab = r.ColumnHeader(8);
    TReportBand &det = r.Detail(5);
    TReportBand &sum = r.Summary(7);
    TEstiloLista estilo;
    // The rows hold the code of the entry type; this prints "01" as "Dívida Ativa Tributária".
    estilo.campoDescrito = QStringLiteral("tplancto");
    estilo.descricao = [](const QVariant &v) { return DescricaoTipo(v.toString()); };
    MontarColunasLista(r, pipeline, cols, formato, cab, det, sum, estilo);
    cab.Add(std::make_shared<TReportLine>(QRectF(0, 7.8, r.PageWidthMm(), 0)));
    sum.Add(std::make_shared<TReportLine>(QRectF(0, 0.5, r.PageWidthMm(), 0)));
    return r;
}

void TdmAPC::Imprimir() {
    // The report is rebuilt for each print, so the header and the rows are current.
    relatorio().Print();
}
