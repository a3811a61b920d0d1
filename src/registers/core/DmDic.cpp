/*
 * Lets debts and their related rows be edited in memory and sends them to the database when a
 * save, a delete or the carry-over applies them in a transaction. The constructor configures three
 * cached-update queries and attaches the handlers that fill defaults and derived columns. It then
 * opens the debts and tries the carry-over, leaving the other two queries closed. When the
 * database refuses a row, the reconcile callback keeps the first message in m_primeiraRecusa, so
 * an operation must clear that field before applying and read it afterwards. Success ends in a
 * reopening, which replaces the placeholders in memory with the stored values.
 */
#include "registers/core/DmDic.h"

#include "foundation/core/ErrosBanco.h"

#include "foundation/core/Dialogs.h"
#include "foundation/db/TransacaoEscopo.h"
#include "foundation/reporting/DataSetPipeline.h"
#include "registers/core/GravacaoRegistro.h"

#include <algorithm>

namespace {

// The six amounts SaldoAtual reads. A new amount has to be added both here and there. VLSALDOATUAL
// is left out because BeforePost computes it.
const char *const kValoresDivida[] = {"VLCONTRATO",     "VLSALDOANT",   "VLAMORTIZACAO",
                                      "VLCANCELAMENTO", "VLENCAMPACAO", "VLATUALIZACAO"};

QString Cr() {
    return QString(QChar(u'\r'));
}

// True while a row is open and not yet posted. Such a row must be closed with Cancel before
// CancelUpdates drops the posted changes.
bool EditandoDic(TClientDataSet &cds) {
    return cds.State() == TDataSetState::dsEdit || cds.State() == TDataSetState::dsInsert;
}

} // namespace

TDMDic::TDMDic(TDM &dm, QObject *parent) : QObject(parent), m_dm(dm) {
    Consultas = TConsultasRegistro::Banco(dm.CdsAux, Db());
    // The %1 in these statements is where Configurar puts the DB filter, or nothing when Db() is
    // negative.
    Configurar(CdsDic, QStringLiteral("CdsDic"),
               QStringLiteral("select * from zuvgo_dic%1 order by coddic desc"), QStringLiteral("ZUVGO_DIC"));
    Configurar(CdsDicDetalhe, QStringLiteral("CdsDicDetalhe"),
               QStringLiteral("select a.*, b.descricao from zuvgo_dic_detalhe a inner join zuvgo_dic b on "
                              "b.coddic = a.coddic%1 order by a.coddic, a.mesref"),
               QStringLiteral("ZUVGO_DIC_DETALHE"));
    Configurar(CdsDCL, QStringLiteral("CdsDCL"), QStringLiteral("select * from zuvgo_DCL%1 order by mesref"),
               QStringLiteral("ZUVGO_DCL"));

    // Recomputed at every post, so a value set by hand in VLSALDOATUAL does not survive. The
    // carry-over relies on this too, as it never sets the field itself.
    CdsDic.AddHandler(TDataSetEvent::BeforePost, [](TClientDataSet &ds) {
        ds.FieldByName(QStringLiteral("VLSALDOATUAL")).SetAsCurrency(SaldoAtual(ds));
    });
    // Also runs for the rows TransportarDividas appends, which then overwrite the number, DB and
    // key set here but keep the zero amounts.
    CdsDic.AddHandler(TDataSetEvent::OnNewRecord, [](TClientDataSet &ds) {
        ds.FieldByName(QStringLiteral("CODDIC")).SetAsInteger(0);
        ds.FieldByName(QStringLiteral("DB")).SetAsInteger(-1);
        ds.FieldByName(QStringLiteral("PK_ZUVGO_DIC")).SetAsLargeInt(-1);
        // A blank amount would leave the stored balance null.
        for (const char *v : kValoresDivida)
            ds.FieldByName(QString::fromLatin1(v)).SetAsCurrency(Currency());
    });
    CdsDicDetalhe.AddHandler(TDataSetEvent::OnNewRecord, [](TClientDataSet &ds) {
        ds.FieldByName(QStringLiteral("DB")).SetAsInteger(-1);
        ds.FieldByName(QStringLiteral("PK_ZUVGO_DIC_DETALHE")).SetAsLargeInt(-1);
        ds.FieldByName(QStringLiteral("VLRDETALHE")).SetAsCurrency(Currency());
    });
    CdsDCL.AddHandler(TDataSetEvent::OnNewRecord, [](TClientDataSet &ds) {
        ds.FieldByName(QStringLiteral("DB")).SetAsInteger(-1);
        ds.FieldByName(QStringLiteral("PK_ZUVGO_DCL")).SetAsLargeInt(-1);
    });
    // The movement's key to its debt follows the debt number it names, also when a stored movement is
    // moved to another debt: the balance files find a debt's movements by that key.
    CdsDicDetalhe.AddHandler(TDataSetEvent::BeforePost, [this](TClientDataSet &ds) {
        auto fk = ds.FindField(QStringLiteral("FK_ZUVGO_DIC"));
        // Without the key column in the result there is nothing to maintain, and the post goes on.
        if (!fk)
            return;
        const QVariant coddic = ds.FieldByName(QStringLiteral("CODDIC")).Value();
        QVariant chave;
        if (!coddic.isNull()) {
            QString sql = QStringLiteral("SELECT FIRST 1 PK_ZUVGO_DIC FROM ZUVGO_DIC WHERE CODDIC = :C");
            QVariantMap p{{QStringLiteral("C"), coddic}};
            if (Db() >= 0) {
                sql += QStringLiteral(" AND DB = :DB");
                p.insert(QStringLiteral("DB"), Db());
            }
            chave = Conexao().ExecSQLScalar(sql, p);
        }
        // A blank debt number, or one the query finds no debt for, clears the key, so the movement
        // does not stay tied to its former debt.
        if (chave.isNull())
            fk->Clear();
        else
            fk->SetAsLargeInt(chave.toLongLong());
    });
    // The debt's description comes from the join: never written back.
    CdsDicDetalhe.AddHandler(TDataSetEvent::AfterOpen, [](TClientDataSet &ds) {
        // DESCRICAO belongs to ZUVGO_DIC, while updates go to ZUVGO_DIC_DETALHE. With no provider
        // flags the field stays out of the generated statements. It is set again at each opening.
        if (auto f = ds.FindField(QStringLiteral("DESCRICAO")))
            f->SetProviderFlags(0);
    });

    // The debts must be configured, have their handlers and be open by now, because
    // TransportarDividas tests whether the list is empty and appends to it.
    Abrir(CdsDic);
    TransportarDividas();
}

TDMDic::~TDMDic() = default;

int TDMDic::Db() {
    return m_dm.CadCli().DB();
}

// The update table is named explicitly because the movements come from a join. Cached updates are
// what give ApplyUpdates, CancelUpdates and ChangeCount something to work on. The DB filter is
// fixed here, at configuration time.
void TDMDic::Configurar(TFDQuery &q, const QString &nome, const QString &sql, const QString &tabela) {
    q.SetName(nome);
    q.SetConnection(&m_dm.Conexao);
    q.SetCachedUpdates(true);
    q.SetUpdateTableName(tabela);
    // Both joined tables have a DB column, so an unqualified name would be ambiguous in the
    // movements' query.
    const bool temDetalhe = tabela == QLatin1String("ZUVGO_DIC_DETALHE");
    QString filtro;
    if (Db() >= 0) {
        filtro = temDetalhe ? QStringLiteral(" where a.db = :DB") : QStringLiteral(" where db = :DB");
        q.SetParam(QStringLiteral("DB"), Db());
    }
    q.SetSQL(sql.arg(filtro));
    CapturarRecusa(q);
}

void TDMDic::CapturarRecusa(TClientDataSet &cds) {
    cds.SetOnReconcileError([this](TClientDataSet &, const QString &msg, TUpdateStatus, TReconcileAction &a) {
        // The callback can run for several rows of one apply. The first message is kept and later
        // ones do not overwrite it.
        if (m_primeiraRecusa.isEmpty())
            m_primeiraRecusa = msg;
        a = TReconcileAction::raSkip; // the row stays pending until the user cancels
    });
}

void TDMDic::Abrir(TFDQuery &q) {
    if (q.Active())
        q.Close();
    q.Open();
}

void TDMDic::Reabrir(TClientDataSet &cds) {
    if (cds.Active())
        cds.Close();
    cds.Open();
}

// With a previous balance of 1000, a contract of 200, amortization of 150, cancellation of 50, no
// takeover and an adjustment of 30, the result is 1000 + 200 - 150 - 50 + 0 + 30 = 1030. It reads
// by field name, so it also serves the previous exercise's query.
Currency TDMDic::SaldoAtual(TClientDataSet &ds) {
    auto v = [&](const char *campo) { return ds.FieldByName(QString::fromLatin1(campo)).AsCurrency(); };
    return v("VLSALDOANT") + v("VLCONTRATO") - v("VLAMORTIZACAO") - v("VLCANCELAMENTO") + v("VLENCAMPACAO") +
           v("VLATUALIZACAO");
}

QString TDMDic::AplicarTudoOuNada(TClientDataSet &cds) {
    TTransacaoEscopo transacao(Conexao());
    // The -1 sets no limit on errors, so the remaining rows are still tried after a refusal. A
    // single error undoes the whole batch. The returned text may be empty even then, which is why
    // callers also look at ChangeCount.
    if (cds.ApplyUpdates(-1) > 0) {
        transacao.Rollback();
        return m_primeiraRecusa;
    }
    transacao.Commit();
    return {};
}

bool TDMDic::TransportarDividas() {
    // The list is already filtered by DB, so debts of another entity database do not prevent this
    // one's carry-over. Rows already present make a repeated call harmless to them.
    if (!CdsDic.IsEmpty())
        return false;
    try {
        if (!m_dm.ConexaoAnt.Connected())
            m_dm.ConexaoAnt.Open();
    } catch (const std::exception &) {
        return false; // no previous exercise to carry from
    }
    m_primeiraRecusa.clear();
    QString erro;
    int carregadas = 0;
    // The debt numbers are unique in the whole table, whatever entity database (DB) a debt belongs to,
    // and each entity database carries its own debts over with their numbers at its own first opening:
    // new debts are numbered after every number the previous exercise gave, so that no debt created
    // here takes the number of one another entity database has still to carry over.
    qint64 maiorAnterior = 0;
    try {
        // Read without the DB filter, unlike the rows below. An empty table gives a null maximum,
        // which converts to 0.
        maiorAnterior =
            m_dm.ConexaoAnt.ExecSQLScalar(QStringLiteral("SELECT MAX(CODDIC) FROM ZUVGO_DIC")).toLongLong();
    } catch (const std::exception &) {
        // read below with the rows, whose failure is told
    }
    try {
        TFDQuery anterior(&m_dm.ConexaoAnt);
        QString sql = QStringLiteral("select * from zuvgo_dic");
        if (Db() >= 0) {
            sql += QStringLiteral(" where db = :DB");
            anterior.SetParam(QStringLiteral("DB"), Db());
        }
        anterior.SetSQL(sql + QStringLiteral(" order by coddic"));
        anterior.Open();
        for (anterior.First(); !anterior.Eof(); anterior.Next()) {
            CdsDic.Append();
            // CODDIC and DB replace the placeholders from OnNewRecord, so a carried debt keeps its
            // number and its entity database.
            for (const char *c : {"CODDIC", "DESCRICAO", "EMPRESA", "PODER", "ORGAO", "UNIDADE",
                                  "TPLANCAMENTO", "LEI", "DTLEI", "DB"}) {
                const QString n = QString::fromLatin1(c);
                CdsDic.FieldByName(n).SetValue(anterior.FieldByName(n).Value());
            }
            // Negating the old key gives each carried row its own value, 57 becoming -57, where
            // the -1 placeholder would repeat across the batch.
            CdsDic.FieldByName(QStringLiteral("PK_ZUVGO_DIC"))
                .SetAsLargeInt(-anterior.FieldByName(QStringLiteral("PK_ZUVGO_DIC")).AsLargeInt());
            // A debt stored without its balance (an amount left blank) carries the balance of its
            // amounts, a blank one counting as 0, as every balance here does.
            TField saldo = anterior.FieldByName(QStringLiteral("VLSALDOATUAL"));
            CdsDic.FieldByName(QStringLiteral("VLSALDOANT"))
                .SetAsCurrency(saldo.IsNull() ? SaldoAtual(anterior) : saldo.AsCurrency());
            // The supplier is not carried over. Until one is entered, the debt appears in the
            // printed list with a blank supplier.
            CdsDic.FieldByName(QStringLiteral("CODIF")).Clear();
            // Posts to the cache only. BeforePost computes VLSALDOATUAL here: a debt that closed
            // at 1030 gets VLSALDOANT 1030, its other amounts are 0, and so its balance is again
            // 1030.
            CdsDic.Post();
            ++carregadas;
        }
        if (carregadas == 0) {
            // Even with no debts to carry for this DB, the previous exercise may hold numbers of
            // others, so the generator still has to move.
            NumerarDepoisDe(maiorAnterior);
            return false;
        }
        erro = AplicarTudoOuNada(CdsDic);
    } catch (const EZuvError &e) {
        erro = e.Message();
    } catch (const std::exception &e) {
        erro = QString::fromUtf8(e.what());
    }
    // Changes still pending mean failure even when no message was captured.
    if (!erro.isEmpty() || CdsDic.ChangeCount() > 0) {
        // Nothing was kept: show the table as it stands.
        try {
            // An exception between Append and Post leaves a row open, which is cancelled before
            // the posted ones are dropped.
            if (EditandoDic(CdsDic))
                CdsDic.Cancel();
            CdsDic.CancelUpdates();
            Abrir(CdsDic);
        } catch (const std::exception &) {
        }
        // Another desk carried the debts over meanwhile (its numbers refused these): they are shown.
        if (CdsDic.Active() && !CdsDic.IsEmpty() && CdsDic.ChangeCount() == 0)
            return false;
        ExibeMensagem(QStringLiteral("Erro ao transportar as dívidas do exercício anterior!!!") + Cr() +
                          QStringLiteral("Erro: ") + TraduzErroBanco(erro).value_or(erro),
                      TMsgDlgType::mtError, mbOK);
        return false;
    }
    NumerarDepoisDe(maiorAnterior);
    // Rows were appended in ascending order with temporary keys. Reopening shows the stored keys,
    // newest debt first.
    Abrir(CdsDic);
    return true;
}

void TDMDic::NumerarDepoisDe(qint64 maiorAnterior) {
    // New debts are numbered after the carried codes and after every code of the previous exercise.
    try {
        const qint64 maior = std::max(
            maiorAnterior,
            Conexao().ExecSQLScalar(QStringLiteral("SELECT MAX(CODDIC) FROM ZUVGO_DIC")).toLongLong());
        // A step of 0 reads the generator without advancing it.
        const qint64 atual =
            Conexao()
                .ExecSQLScalar(QStringLiteral("SELECT GEN_ID(GEN_ZUVGO_DIC_CODDIC, 0) FROM RDB$DATABASE"))
                .toLongLong();
        // The generator only moves forward, by the difference. With 55 as the previous maximum, 40
        // in this table and the generator at 12, the step is 43, leaving it at 55, so the next
        // step of 1 gives 56.
        if (maior > atual)
            Conexao().ExecSQLScalar(
                QStringLiteral("SELECT GEN_ID(GEN_ZUVGO_DIC_CODDIC, CAST(:D AS BIGINT)) FROM RDB$DATABASE"),
                {{QStringLiteral("D"), maior - atual}});
    } catch (const std::exception &) {
        // The codes stay unique all the same: the table refuses a repeated one.
    }
}

bool TDMDic::PodeAlterar(TClientDataSet &cds) {
    if (cds.Active() && !cds.IsEmpty())
        return true;
    ExibeMensagem(QStringLiteral("Não há registros para Alterar!!!"), TMsgDlgType::mtInformation, mbOK);
    return false;
}

// The dataset is recognised by its address, and one that is neither the debts nor the movements is
// checked as a complement.
TFalhaValidacao TDMDic::Validar(TClientDataSet &cds) {
    if (&cds == &CdsDic)
        return TValidacaoRegistros::Divida(cds, Consultas);
    if (&cds == &CdsDicDetalhe)
        return TValidacaoRegistros::Movimento(cds);
    return TValidacaoRegistros::Complemento(cds, Consultas);
}

bool TDMDic::Gravar(TClientDataSet &cds) {
    m_primeiraRecusa.clear();
    const TResultadoGravacao r = TGravacaoRegistro::Gravar(cds, Conexao());
    if (r.Gravado) {
        Reabrir(cds);
        return true;
    }
    if (r.Erro.isEmpty()) // refused by the database: say why
        ExibeMensagem(TGravacaoRegistro::MensagemErro(m_primeiraRecusa), TMsgDlgType::mtError, mbOK);
    // The dataset is not reopened after a failure, so what the user typed is not discarded by a
    // fresh query. Cancelar is the way to drop it.
    return false;
}

bool TDMDic::Excluir(TClientDataSet &cds) {
    if (!cds.Active() || cds.IsEmpty()) {
        ExibeMensagem(QStringLiteral("Não há registros para Excluir!!!"), TMsgDlgType::mtInformation, mbOK);
        return false;
    }
    TDialogRequest pergunta;
    pergunta.Type = TMsgDlgType::mtConfirmation;
    pergunta.Title = QStringLiteral("Atenção");
    pergunta.Text = QStringLiteral("Deseja realmente excluir o registro?");
    pergunta.Buttons = mbYesNo;
    pergunta.DefaultButton = mbYes;
    if (TDialogsFactory::Executar(pergunta) != mrYes)
        return false;
    m_primeiraRecusa.clear();
    QString erro;
    try {
        // Delete removes the row from the cache only. The apply that follows sends whatever else
        // is pending in this dataset in the same transaction.
        cds.Delete();
        erro = AplicarTudoOuNada(cds);
    } catch (const EZuvError &e) {
        erro = e.Message();
    } catch (const std::exception &e) {
        erro = QString::fromUtf8(e.what());
    }
    if (!erro.isEmpty() || cds.ChangeCount() > 0) {
        // The row is still in the database: show it again.
        if (cds.Active())
            cds.CancelUpdates();
        ExibeMensagem(QStringLiteral("Erro ao Excluir!!!") + Cr() + QStringLiteral("Erro: ") +
                          TraduzErroBanco(erro).value_or(erro),
                      TMsgDlgType::mtError, mbOK);
        return false;
    }
    Reabrir(cds);
    ExibeMensagem(QStringLiteral("Registro Excluído com Sucesso!!!"), TMsgDlgType::mtInformation, mbOK);
    return true;
}

// The order matters: close the open row, drop the posted but unapplied changes, then query again.
void TDMDic::Cancelar(TClientDataSet &cds) {
    if (EditandoDic(cds))
        cds.Cancel();
    if (cds.Active())
        cds.CancelUpdates();
    Reabrir(cds);
}

QString TDMDic::DescricaoLancamento(const QString &codigo) {
    const QString c = codigo.trimmed();
    if (c == QLatin1String("01"))
        return QStringLiteral("Dívida Fundada Interna");
    if (c == QLatin1String("02"))
        return QStringLiteral("Dívida Fundada Externa");
    if (c == QLatin1String("03"))
        return QStringLiteral("Diversos");
    // An unknown code comes back trimmed, so the printed list shows the code itself.
    return c;
}

// The reference points into m_relatorio and is valid until the next call, which replaces the
// report.
TReport &TDMDic::Divida_Impressao() {
    cdsImpressao.SetName(QStringLiteral("cdsImpressao"));
    cdsImpressao.SetConnection(&m_dm.Conexao);
    // The query object is reused between printings, so the former result and parameters are
    // cleared before the new statement is set.
    cdsImpressao.Close();
    cdsImpressao.Params().clear();
    // The left join keeps debts without a supplier. In SQL, concatenating a null gives null, so
    // UNIDADE is blank if PODER, ORGAO or UNIDADE is null.
    QString sql = QStringLiteral("SELECT a.coddic, a.DESCRICAO ,a.EMPRESA ,a.PODER ||a.ORGAO ||a.UNIDADE AS "
                                 "UNIDADE, a.TPLANCAMENTO AS "
                                 "lancamento, a.lei,a.DTLEI ,a.CODIF , f.NOME AS fornecedor , a.vlsaldoant "
                                 "as SaldoAnt, a.VLAMORTIZACAO, "
                                 "a.VLCANCELAMENTO, a.VLENCAMPACAO, a.VLATUALIZACAO, a.VLSALDOATUAL FROM "
                                 "zuvgo_dic a LEFT JOIN desfor f ON "
                                 "f.codif = a.codif AND f.db = a.db");
    if (Db() >= 0) {
        sql += QStringLiteral(" WHERE a.db = :DB");
        cdsImpressao.SetParam(QStringLiteral("DB"), Db());
    }
    cdsImpressao.SetSQL(sql + QStringLiteral(" ORDER BY a.coddic"));
    cdsImpressao.Open();

    auto pipeline = TReportDataSetPipeline::New(QStringLiteral("ppDivida"), &cdsImpressao);
    m_relatorio = std::make_unique<TReport>(QStringLiteral("Divida_Impressao"), pipeline);
    TReport &r = *m_relatorio;
    r.SetCaption(QStringLiteral("Listagem da Divida Consolidada"));
    r.PageSetup().PageSize = QPageSize::A4;
    r.SetOrientation(QPageLayout::Landscape);
    r.SetMargins(8, 8, 8, 8);
    r.SetFileName(TCabecalhoCliente::ArquivoPdf(QStringLiteral("Report.pdf")));
    m_cabecalho.Montar(r, Conexao(), Db(), QStringLiteral("Listagem da Divida Consolidada"));

    // The widths add up to 276, within the 281 mm that a landscape A4 page leaves between 8 mm
    // margins. Widening a column by more than 5 means narrowing another.
    const std::vector<TColunaLista> cols = {{"Código", "CODDIC", 12, false},
                                            {"Entidade", "EMPRESA", 13, false},
                                            {"Lei", "LEI", 10, false},
                                            {"Data Lei", "DTLEI", 16, false},
                                            {"Tipo de Lançamento", "LANCAMENTO", 28, false},
                                            {"Local", "UNIDADE", 12, false},
                                            {"Fornecedor", "FORNECEDOR", 25, false},
                                            {"Descrição", "DESCRICAO", 34, false},
                                            {"Saldo Anterior", "SALDOANT", 21, true},
                                            {"Valor Amortização", "VLAMORTIZACAO", 21, true},
                                            {"Valor Cancelamento", "VLCANCELAMENTO", 21, true},
                                            {"Valor Encampação", "VLENCAMPACAO", 21, true},
                                            {"Valor Atualização", "VLATUALIZACAO", 21, true},
                                            {"Saldo Atual", "VLSALDOATUAL", 21, true}};
    const QString formato = QStringLiteral("#,0.00;-#,0.00");
    TReportBand &cab = r.ColumnHeader(8);
    TReportBand &det = r.Detail(5);
    TReportBand &rod = r.PageFooter();
    // The footer grows by 6 and its existing elements move down by the same amount, freeing a
    // strip at the top for the totals. This has to precede MontarColunasLista, or the shift would
    // move the totals as well.
    const double hRod = rod.Height();
    rod.SetHeight(hRod + 6);
    for (auto &e : rod.Elements())
        e->SetRect(e->Rect().translated(0, 6));
    TEstiloLista estilo;
    estilo.fonteTitulo = 6;
    estilo.fonteDetalhe = 6.5;
    estilo.fonteTotal = 6.5;
    estilo.yTotal = 0.5;
    // Totals restart on each page, so the footer shows the sums of that page and not of the whole
    // list.
    estilo.reset = TReportVarReset::Page;
    estilo.campoDescrito = QStringLiteral("LANCAMENTO");
    estilo.descricao = [](const QVariant &v) { return DescricaoLancamento(v.toString()); };
    MontarColunasLista(r, pipeline, cols, formato, cab, det, rod, estilo);
    cab.Add(std::make_shared<TReportLine>(QRectF(0, 7.8, r.PageWidthMm(), 0)));
    return r;
}

void TDMDic::Imprimir() {
    Divida_Impressao().Print();
}
