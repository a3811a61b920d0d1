/*
 * Drives the configuration screen over the datasets of TDMConfig: it opens them for the client's
 * entity and exercise, narrows them to a chosen entity, fills codes picked in lookup dialogs, and
 * maintains the register of responsible persons. FormShow has to run first, since it reads the
 * exercise and the entity that later queries and rules depend on. Lookups reach the screen through
 * callbacks and do nothing while these are unset. Writes that must succeed as a whole run inside a
 * TTransacaoEscopo, with refused rows detected after applying them. FormClose looks for whatever
 * was left unsaved in the datasets and asks before discarding it.
 */
#include "registers/core/ConfigControlador.h"

#include "foundation/core/Dialogs.h"
#include "foundation/db/FDQuery.h"
#include "registers/core/ConfigRegistros.h"
#include "registers/core/GravacaoRegistro.h"
#include "foundation/db/TransacaoEscopo.h"

#include "foundation/core/ConfDb.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace {

const QString kCampoCodTce = QStringLiteral("CODTCE");

bool EmBranco(const QVariant &v) {
    return v.isNull() || v.toString().trimmed().isEmpty();
}

// Masked texts (CPF, CEP, CNPJ) are blank when only their literals are left.
bool MascaraEmBranco(const QString &s) {
    // An untouched CPF mask such as "   .   .   -  " loses its dots, hyphen and spaces and becomes
    // empty, whereas a single typed digit survives and makes the text count as filled.
    QString t = s;
    t.remove(QRegularExpression(QStringLiteral("[.\\-/\\s]")));
    return t.isEmpty();
}

bool Editando(const TClientDataSet &ds) {
    return ds.State() == TDataSetState::dsEdit || ds.State() == TDataSetState::dsInsert;
}

// EZuvError carries its text as a QString; the what() of other exceptions is read as UTF-8.
QString MensagemErro(const std::exception &e) {
    const auto *z = dynamic_cast<const EZuvError *>(&e);
    return z ? z->Message() : QString::fromUtf8(e.what());
}

} // namespace

// Punctuation is dropped and letters are kept in upper case, so "ab123456000199" becomes
// "AB.123.456/0001-99" and an already masked value comes out unchanged. A value without exactly 14
// letters or digits is returned as it came, which makes the function usable on blank or partial
// input.
QString FormatarCNPJ(const QString &valor) {
    QString d;
    for (QChar c : valor)
        if (c.isLetterOrNumber())
            d += c.toUpper();
    if (d.size() != 14)
        return valor;
    return d.mid(0, 2) + '.' + d.mid(2, 3) + '.' + d.mid(5, 3) + '/' + d.mid(8, 4) + '-' + d.mid(12, 2);
}

TConfigControlador::TConfigControlador(const TDMConfigConexoes &conexoes, std::function<QString()> login)
    : m_dm(std::make_unique<TDMConfig>(conexoes)), m_c(conexoes.Conexao), m_login(std::move(login)) {}

TConfigControlador::~TConfigControlador() = default;

// The order matters: FormClose looks titles up by the page constants to name the pages with
// pending changes, so a page inserted here needs its constant moved too.
QStringList TConfigControlador::Paginas() {
    return {QStringLiteral("Geral"),
            QStringLiteral("Receita de Dedução"),
            QStringLiteral("Tipo de Extra-Orçamentária"),
            QStringLiteral("Responsáveis"),
            QStringLiteral("Restos à Pagar"),
            QStringLiteral("Liquidação de Restos Processados"),
            QStringLiteral("Balanço"),
            QStringLiteral("Conta Contábil TCE"),
            QStringLiteral("COLARE Envios (Folha)"),
            QStringLiteral("Fonte de Recurso"),
            QStringLiteral("Unid. Medida - PPA")};
}

bool TConfigControlador::PaginasRestritasPermitidas(const QString &login) {
    return login.startsWith(QLatin1Char('@'));
}

// Both the order and the leading digit are relied on: TipoRespEscolhido tests positions 0 and 1,
// and VerificarResponsavel recognises types 4 and 6 by the first character.
QStringList TConfigControlador::TiposResponsavel() {
    return {QStringLiteral("1 - Gestor/Ordenador Despesa"),
            QStringLiteral("2 - Gestor"),
            QStringLiteral("3 - Ordenador de Despesa"),
            QStringLiteral("4 - Contador"),
            QStringLiteral("5 - Controle Interno"),
            QStringLiteral("6 - Jurídico"),
            QStringLiteral("7 - Outros"),
            QStringLiteral("8 - Chefe de Governo")};
}

// ProvimentoEscolhido treats position 3, the last item, as the one that needs the outsourced
// company's data, so new items must not shift it.
QStringList TConfigControlador::Provimentos() {
    return {QStringLiteral("1 - Efetivo Cargo"), QStringLiteral("2 - Cargo Comissão"),
            QStringLiteral("3 - Tercerizado PF"), QStringLiteral("4 - Terceirzado PJ")};
}

QStringList TConfigControlador::Escolaridades() {
    return {QStringLiteral("01 - FUNDAMENTAL - INCOMPLETO"),
            QStringLiteral("02 - FUNDAMENTAL - COMPLETO"),
            QStringLiteral("03 - MÉDIO - INCOMPLETO"),
            QStringLiteral("04 - MÉDIO - COMPLETO"),
            QStringLiteral("05 - SUPERIOR - INCOMPLETO"),
            QStringLiteral("06 - SUPERIOR - COMPLETO"),
            QStringLiteral("07 - PÓS-GRADUAÇÃO (LATO SENSU) - INCOMPLETO"),
            QStringLiteral("08 - PÓS-GRADUAÇÃO (LATO SENSU) - COMPLETO"),
            QStringLiteral("09 - PÓS-GRADUAÇÃO (STRICTO SENSU, NÍVEL MESTRADO) - INCOMPLETO"),
            QStringLiteral("10 - PÓS-GRADUAÇÃO (STRICTO SENSU, NÍVEL MESTRADO) - COMPLETO"),
            QStringLiteral("11 - PÓS-GRADUAÇÃO (STRICTO SENSU, NÍVEL DOUTOR) - INCOMPLETO"),
            QStringLiteral("12 - PÓS-GRADUAÇÃO (STRICTO SENSU, NÍVEL DOUTOR) - COMPLETO")};
}

QStringList TConfigControlador::Estados() {
    return QStringLiteral("AC,AL,AP,AM,BA,CE,DF,ES,GO,MA,MT,MS,MG,PA,PB,PR,PE,PI,RJ,RN,RS,RO,RR,SC,SP,SE,TO")
        .split(QLatin1Char(','));
}

// Reads the first client row straight from the database, not from CdsCliente, whose edits may
// still be unposted. With no row the members keep their former values, and an exercise that is not
// a number becomes 0.
void TConfigControlador::LerCliente() {
    m_c->ForEachRow(
        QStringLiteral("SELECT FIRST 1 CGC, MEXER, EMPRESA FROM CADCLI"), {}, [](const QList<TDbColumn> &) {},
        [this](QVector<QVariant> &r) {
            m_cgc = r.value(0).toString().trimmed();
            m_exercicio = r.value(1).toString().trimmed().toInt();
            m_entidadeResp = r.value(2).toInt();
        });
}

void TConfigControlador::FormShow() {
    TDMConfig &d = *m_dm;
    d.CdsCliente.Close();
    d.CdsCliente.Open();
    // The client record is left in edit mode while the screen is open; FormClose posts it.
    if (!d.CdsCliente.IsEmpty())
        d.CdsCliente.Edit();

    m_colareVisivel = !d.temIntegracaoTasmor();
    const QString arquivo =
        QDir(m_pastaTabDef.isEmpty() ? RetornaCaminho(QStringLiteral("TD")) : m_pastaTabDef)
            .filePath(QStringLiteral("GO_MUNICIPIO_ORGAO.XML"));
    // Without the file the list of municipalities is simply not loaded and the rest of the screen
    // still opens.
    if (QFileInfo::exists(arquivo))
        m_municipios.LoadFromFile(arquivo);
    // Must come before the entity queries below, which take the exercise as :ANO, and before the
    // last step, which opens the responsible persons of the client's own entity.
    LerCliente();
    const int db = TConfigRegistros::EntidadeCliente(*m_c);

    // Entities not closed before the exercise.
    d.CdsUg.Close();
    // An entity without a closing date gets the exercise itself as its year and so passes the
    // test. For 2021, an entity closed in 2020 is left out, while one closed during 2021 is still
    // listed.
    d.CdsUg.SetSQL(QStringLiteral("select a.empresa, a.nome, a.codaudesp, a.cod_unid from tabempresa a WHERE "
                                  "a.db = :DB and COALESCE(EXTRACT(YEAR FROM A.DATA_EXT), :ANO) >= :ANO "
                                  "order by 2"));
    d.CdsUg.SetParam(QStringLiteral("DB"), db);
    d.CdsUg.SetParam(QStringLiteral("ANO"), m_exercicio);
    d.CdsUg.Open();

    QList<TFDQuery *> abrir = {&d.CdsDed,     &d.CdsResto,        &d.CdsLiq,      &d.CdsExtra,
                               &d.cdsBalanco, &d.cdsContaDetalhe, &d.sqlVincodigo};
    // When the COLARE page is hidden its two queries are not opened here, which is why FormClose
    // tests Active before looking at a dataset.
    if (m_colareVisivel)
        abrir << &d.cdsColareFolhaEmp << &d.cdsColareFolhaOrdpag;
    abrir << &d.QPPA_CADUNIMEDIDA;
    for (TFDQuery *q : abrir) {
        q->Close();
        q->Open();
    }

    // Without a login callback the name is empty, and an empty name does not open the restricted
    // pages.
    m_restritas = PaginasRestritasPermitidas(m_login ? m_login() : QString());

    d.CdsExtraRepasse.Close();
    d.CdsExtraRepasse.Open();
    const QString divisor = TConfigRegistros::CNPJDivisorRepasse(*m_c);
    // An empty setting is ruled out first, because otherwise it would equal a client record that
    // has no CNPJ either.
    m_divisor =
        // the setting may be kept with or without the mask's punctuation: both name the same company
        !divisor.isEmpty() && FormatarCNPJ(m_cgc) == FormatarCNPJ(divisor) &&
        (m_exercicio == 2019 || m_exercicio == 2020);

    d.CdsListaEmpresa.Close();
    d.CdsListaEmpresa.SetSQL(
        QStringLiteral("select empresa, nome from tabempresa WHERE db = :DB and "
                       "COALESCE(EXTRACT(YEAR FROM DATA_EXT), :ANO) >= :ANO order by nome"));
    d.CdsListaEmpresa.SetParam(QStringLiteral("DB"), db);
    d.CdsListaEmpresa.SetParam(QStringLiteral("ANO"), m_exercicio);
    d.CdsListaEmpresa.Open();
    m_entidades.clear();
    for (d.CdsListaEmpresa.First(); !d.CdsListaEmpresa.Eof(); d.CdsListaEmpresa.Next())
        m_entidades.append({d.CdsListaEmpresa.FieldByName(QStringLiteral("NOME")).AsString(),
                            d.CdsListaEmpresa.FieldByName(QStringLiteral("EMPRESA")).AsInteger()});

    // Opens CdsResp, which is absent from the list above because it needs its EMPRESA parameter
    // first.
    EscolherEntidade(TPaginaEntidade::Responsaveis, m_entidadeResp);
}

// Changes only the field in memory and leaves the record in edit mode, so the code is posted with
// the rest of the client record. A blank code is ignored and cannot erase the stored one.
void TConfigControlador::EscolherMunicipio(const QString &codigo) {
    TFDQuery &cli = m_dm->CdsCliente;
    if (codigo.trimmed().isEmpty() || !cli.Active() || cli.IsEmpty())
        return;
    if (!Editando(cli))
        cli.Edit();
    cli.FieldByName(QStringLiteral("COD_MUNIC")).SetAsString(codigo.trimmed());
}

bool TConfigControlador::FormClose() {
    TDMConfig &d = *m_dm;
    // Only these four are posted on the user's behalf. An edit still open in another set, such as
    // a half-filled responsible person, is reported below as pending instead. The posts come first
    // so that a refused one is already counted in the change log.
    for (TFDQuery *q : {&d.CdsCliente, &d.CdsUg, &d.CdsUniExec, &d.cdsContaDetalhe})
        if (q->Active() && Editando(*q))
            q->Post();
    // the grids' changes are written as they are posted: what is left in a change log was refused
    const QStringList paginas = Paginas();
    const std::pair<TFDQuery *, int> conjuntos[] = {
        {&d.CdsCliente, PaginaGeral},         {&d.CdsUg, PaginaGeral},
        {&d.CdsUniExec, PaginaGeral},         {&d.CdsDed, PaginaDeducao},
        {&d.CdsExtra, PaginaExtras},          {&d.CdsExtraRepasse, PaginaExtras},
        {&d.CdsResp, PaginaResponsaveis},     {&d.CdsResto, PaginaRestos},
        {&d.CdsLiq, PaginaLiquidacoes},       {&d.cdsBalanco, PaginaBalanco},
        {&d.cdsContaDetalhe, PaginaContaTCE}, {&d.cdsColareFolhaEmp, PaginaColare},
        {&d.cdsColareFolhaOrdpag, PaginaColare}, {&d.sqlVincodigo, PaginaFonte},
        {&d.QPPA_CADUNIMEDIDA, PaginaUnidMedida},
    };
    QStringList pendentes;
    for (const auto &[q, pagina] : conjuntos) {
        // Pending means either a row still being edited or posted changes that were not applied.
        // Several sets share a page, for instance three on the first one, so a page's name is
        // added only once.
        const bool pendente = q->Active() && (Editando(*q) || q->ChangeCount() > 0);
        const QString nome = paginas.value(pagina).trimmed();
        if (pendente && !pendentes.contains(nome))
            pendentes << nome;
    }
    if (pendentes.isEmpty())
        return true;
    // Anything other than an explicit yes keeps the screen open with the changes intact.
    if (TDialogsFactory::Confirm(QStringLiteral("Há alterações que não foram gravadas (%1). Deseja fechar a "
                                                "tela e descartá-las?")
                                     .arg(pendentes.join(QStringLiteral(", "))),
                                 mrNo) != mrYes)
        return false;
    // The open edit is cancelled first, then CancelUpdates drops the rows already posted to the
    // change log; doing only one of the two would leave the other kind of change behind.
    for (const auto &[q, pagina] : conjuntos) {
        if (!q->Active())
            continue;
        if (Editando(*q))
            q->Cancel();
        q->CancelUpdates();
    }
    return true;
}

void TConfigControlador::PaginaAberta(int indice) {
    if (indice == PaginaResponsaveis)
        m_dm->AjustaCPF_CNPJ_responsaveis();
}

// Responsible persons are fetched again with the entity as a query parameter, and the entity is
// remembered for Incluir. The other pages keep the rows they have already loaded and only filter
// them, so switching entity there needs no new query.
void TConfigControlador::EscolherEntidade(TPaginaEntidade pagina, int empresa) {
    TDMConfig &d = *m_dm;
    if (pagina == TPaginaEntidade::Responsaveis) {
        m_entidadeResp = empresa;
        d.CdsResp.Close();
        d.CdsResp.SetParam(QStringLiteral("EMPRESA"), empresa);
        d.CdsResp.Open();
        return;
    }
    QList<TFDQuery *> alvos;
    switch (pagina) {
    case TPaginaEntidade::Extras:
        alvos << &d.CdsExtra;
        if (d.CdsExtraRepasse.Active())
            alvos << &d.CdsExtraRepasse;
        break;
    case TPaginaEntidade::RestosPagar:
        alvos << &d.CdsResto;
        break;
    case TPaginaEntidade::Liquidacoes:
        alvos << &d.CdsLiq;
        break;
    case TPaginaEntidade::ContaDetalhe:
        alvos << &d.cdsContaDetalhe;
        break;
    case TPaginaEntidade::Colare:
        alvos << &d.cdsColareFolhaEmp << &d.cdsColareFolhaOrdpag;
        break;
    // Handled by the early return above; it is listed so that the switch covers this value too.
    case TPaginaEntidade::Responsaveis:
        break;
    }
    for (TFDQuery *q : alvos) {
        q->SetFilter(QStringLiteral("empresa = ") + QuotedFilterStr(QString::number(empresa)) +
                     QLatin1Char(' '));
        q->SetFiltered(true);
    }
}

// Writes one chosen code to the current row. A lookup that returns blank text changes nothing, so
// leaving the dialog without a choice cannot clear the field.
void TConfigControlador::Gravar(TFDQuery &q, const QString &campo, const QString &valor) {
    if (valor.trimmed().isEmpty() || !q.Active() || q.IsEmpty())
        return;
    q.Edit();
    q.FieldByName(campo).SetAsString(valor.trimmed());
    q.Post();
}

void TConfigControlador::UniExecF3() {
    if (m_escolherTipo)
        Gravar(m_dm->CdsUniExec, kCampoCodTce, m_escolherTipo(QStringLiteral("04")));
}

void TConfigControlador::ExtraF2() {
    if (m_escolherTipo)
        Gravar(m_dm->CdsExtra, QStringLiteral("TIPOBALANCO_TCE"), m_escolherTipo(QStringLiteral("08")));
}

void TConfigControlador::BalancoF2() {
    if (m_escolherTipo)
        Gravar(m_dm->cdsBalanco, QStringLiteral("TIPORESULTADOPATRIMONIAL_TCE"),
               m_escolherTipo(QStringLiteral("09")));
}

// The size test is needed because contains() looks for a substring: an empty account or a short
// "2188" would otherwise match the list. Account "218820105" is cut to "218820" and matches, but
// only up to exercise 2021. The client row is read again so that the year is the stored one.
bool TConfigControlador::LinhaRetencao() {
    LerCliente();
    const QString conta = m_dm->CdsExtra.FieldByName(QStringLiteral("BALCO_TCE")).AsString().left(6);
    return m_exercicio <= 2021 && conta.size() == 6 && QStringLiteral("218810,218820").contains(conta);
}

// Chooses the lookup table from the current row and the exercise: in 2021 account 218810101 gives
// "01" and another account "03"; from 2022 on it is "TLF" whatever the account, since
// LinhaRetencao is then false.
QString TConfigControlador::TabelaExtraF3() {
    if (LinhaRetencao())
        return QStringLiteral("01");
    return m_exercicio <= 2021 ? QStringLiteral("03") : QStringLiteral("TLF");
}

// An empty result means that the row takes no subtype, which ExtraF4 turns into a warning. That
// happens only up to 2021, for accounts outside the two retention groups.
QString TConfigControlador::TabelaExtraF4() {
    if (LinhaRetencao() || m_exercicio >= 2022)
        return QStringLiteral("02");
    return {};
}

QString TConfigControlador::MensagemRestricaoF4() {
    return QStringLiteral(
        "Esta opção é permitida apenas para Extra com Plano de Contas 218810xx, 218820xx ou "
        "Extras de Repasse Financeiro.");
}

void TConfigControlador::ExtraF3() {
    // Checked here although Gravar checks too, because TabelaExtraF3 reads the current row before
    // Gravar is reached.
    if (!m_escolherTipo || !m_dm->CdsExtra.Active() || m_dm->CdsExtra.IsEmpty())
        return;
    Gravar(m_dm->CdsExtra, QStringLiteral("TIPO_TCE"), m_escolherTipo(TabelaExtraF3()));
}

void TConfigControlador::ExtraF4() {
    if (!m_escolherTipo || !m_dm->CdsExtra.Active() || m_dm->CdsExtra.IsEmpty())
        return;
    const QString tabela = TabelaExtraF4();
    if (tabela.isEmpty()) {
        ExibeMensagem(MensagemRestricaoF4(), TMsgDlgType::mtWarning, mbOK);
        return;
    }
    Gravar(m_dm->CdsExtra, QStringLiteral("SUBTIPO_TCE"), m_escolherTipo(tabela));
}

void TConfigControlador::DeducaoF2() {
    TFDQuery &ded = m_dm->CdsDed;
    if (!ded.Active() || ded.IsEmpty() || !m_escolherDeducao)
        return;
    LerCliente();
    // The chooser receives the exercise just read again, and both a missing result and a blank
    // code leave the row untouched.
    const auto escolha = m_escolherDeducao(m_exercicio);
    if (!escolha || escolha->first.trimmed().isEmpty())
        return;
    const QString falha = QStringLiteral("Erro ao Efetuar a correlação da Dedução do FUNDEB!!!");
    try {
        TTransacaoEscopo transacao(*m_c);
        ded.Edit();
        ded.FieldByName(QStringLiteral("COD_TCE")).SetAsString(escolha->first);
        ded.FieldByName(QStringLiteral("NOMRE_TCE")).SetAsString(escolha->second);
        ded.Post();
        // Errors on single rows are returned as a count and not thrown, so the result has to be
        // tested before the commit. The refused change is not cancelled here; whatever stays in
        // the change log is picked up by FormClose.
        if (ded.ApplyUpdates(-1) > 0) {
            transacao.Rollback();
            MostraMensagem(falha, TMsgDlgType::mtInformation, mbOK);
            return;
        }
        transacao.Commit();
    } catch (const std::exception &e) {
        MostraMensagem(falha + QChar(u'\r') + MensagemErro(e), TMsgDlgType::mtInformation, mbOK);
    }
}

void TConfigControlador::ConfigurarAutomatico() {
    TFDQuery &ex = m_dm->CdsExtra;
    if (!ex.Active())
        return;
    // Numbering continues after the subtypes already given to 218810 accounts, and never takes the
    // fixed subtypes 1 to 4 of the four named accounts.
    const QVariant maior = m_c->ExecSQLScalar(
        QStringLiteral("select max(coalesce(subtipo_tce,0)) as seq from extra where db = :DB and "
                       "balco_tce like '218810%'"),
        {{QStringLiteral("DB"), TConfigRegistros::EntidadeCliente(*m_c)}});
    // The counter starts at 5 or above the highest subtype in use. A highest of 7 gives 8, a
    // highest of 3 gives 5, and no such account at all gives NULL, read as 0, and so also 5.
    int contador = std::max(5, (maior.isNull() ? 0 : maior.toInt()) + 1);
    // Keyed by the whole trimmed account, giving the subtype and the sequence. A longer account
    // that merely begins with one of these codes is not found and takes a number from the counter.
    static const QHash<QString, QPair<int, QString>> fixos = {{QStringLiteral("218810101"), {2, "001"}},
                                                              {QStringLiteral("218810102"), {1, "001"}},
                                                              {QStringLiteral("218810104"), {3, "001"}},
                                                              {QStringLiteral("218810108"), {4, "001"}}};
    // Each way out below has to enable the controls again: desfazer does so for the failures and
    // the last lines for the normal end.
    ex.DisableControls();
    // Either every blank retention row gets its types or none does: a row the database refuses (told
    // by the grid's reconcile handler) stays unapplied in the change log, and then the whole run is
    // undone.
    auto desfazer = [&ex] {
        // The open edit and the change log are dropped before Refresh rereads the rows. This must
        // run after the rollback, or the reread would still see the rows written by this run.
        if (Editando(ex))
            ex.Cancel();
        ex.CancelUpdates();
        ex.EnableControls();
        ex.Refresh();
        ex.First();
    };
    try {
        TTransacaoEscopo transacao(*m_c);
        // The walk covers only the rows passing the dataset's current filter, usually one entity,
        // whereas the highest subtype was taken over the whole DB, so numbers used by entities not
        // shown are skipped too.
        for (ex.First(); !ex.Eof(); ex.Next()) {
            const QString conta = ex.FieldByName(QStringLiteral("BALCO_TCE")).AsString().trimmed();
            // A row is touched only when all three codes are blank. One that was partly filled by
            // hand is left as it is, and running the routine again does not renumber finished
            // rows.
            if (!conta.startsWith(QLatin1String("218810")) ||
                !EmBranco(ex.FieldByName(QStringLiteral("TIPO_TCE")).Value()) ||
                !EmBranco(ex.FieldByName(QStringLiteral("SUBTIPO_TCE")).Value()) ||
                !EmBranco(ex.FieldByName(QStringLiteral("SEQ_TCE")).Value()))
                continue;
            ex.Edit();
            ex.FieldByName(QStringLiteral("TIPO_TCE")).SetAsInteger(1);
            const auto it = fixos.constFind(conta);
            if (it != fixos.cend()) {
                ex.FieldByName(QStringLiteral("SUBTIPO_TCE")).SetAsInteger(it->first);
                ex.FieldByName(QStringLiteral("SEQ_TCE")).SetAsString(it->second);
            } else {
                // The counter advances only for accounts without a fixed subtype, so the four
                // named ones leave no gap in the numbering.
                ex.FieldByName(QStringLiteral("SUBTIPO_TCE")).SetAsInteger(contador++);
                ex.FieldByName(QStringLiteral("SEQ_TCE")).SetAsString(QStringLiteral("000"));
            }
            ex.Post();
            // Only this row: an earlier refused edit of another row waiting to be mended is no
            // refusal of this run. Applied rows wait for the commit outside the delta.
            ex.SetDeltaRows({ex.GetBookmark()});
            const bool recusada = !ex.Delta().isEmpty();
            // The restriction to one row is lifted before the result is acted on, so that it does
            // not remain on the dataset when the routine leaves early.
            ex.ClearDeltaRows();
            if (recusada) {
                transacao.Rollback();
                desfazer();
                return;
            }
        }
        transacao.Commit();
    } catch (const std::exception &e) {
        // By now the stack has been unwound and the transaction scope destroyed, so the rows are
        // reread outside it.
        desfazer();
        ExibeMensagem(QStringLiteral("Erro ao Gravar: ") + MensagemErro(e), TMsgDlgType::mtError, mbOK);
        return;
    }
    ex.EnableControls();
    ex.First();
}

void TConfigControlador::Incluir() {
    TFDQuery &r = m_dm->CdsResp;
    m_editando = true;
    r.Append();
    // CdsResp is selected by EMPRESA, so the new row needs the entity being shown to come back
    // when Confirmar refreshes the list.
    r.FieldByName(QStringLiteral("EMPRESA")).SetAsInteger(m_entidadeResp);
}

void TConfigControlador::Alterar() {
    TFDQuery &r = m_dm->CdsResp;
    if (!r.Active() || r.IsEmpty())
        return;
    m_editando = true;
    r.Edit();
}

// Besides the open edit this drops rows left in the change log, so a record whose saving failed
// does not stay in the grid as if it were stored.
void TConfigControlador::Cancelar() {
    m_editando = false;
    TFDQuery &r = m_dm->CdsResp;
    if (Editando(r))
        r.Cancel();
    r.CancelUpdates();
}

// Stops at the first field that fails and returns its message and name; a default result means
// that nothing is missing. Nothing is changed in the row.
TVerificacaoResponsavel TConfigControlador::VerificarResponsavel() {
    TFDQuery &r = m_dm->CdsResp;
    auto valor = [&r](const char *campo) { return r.FieldByName(QString::fromLatin1(campo)).AsString(); };
    auto falta = [&](const char *campo) {
        return EmBranco(r.FieldByName(QString::fromLatin1(campo)).Value());
    };
    auto obrigatorio = [](const char *rotulo) {
        return QStringLiteral("Campo \"%1\" Obrigatório!!!").arg(QString::fromUtf8(rotulo));
    };
    struct Regra {
        const char *campo;
        QString mensagem;
        bool mascara = false;
    };
    // The order is the order in which the user is told. These rules run before the conditional
    // ones, so the type is known to be filled when it is examined below.
    const QList<Regra> basicas = {
        {"TIPO_RESP", obrigatorio("Tipo de Responsável")},
        {"CPF", obrigatorio("CPF do Responsável"), true},
        {"NOME", obrigatorio("Nome do Responsável")},
        {"CARGO", obrigatorio("Cargo do Responsável")},
        {"DATA_INICIO", obrigatorio("Data de Inicio no Cargo")},
        {"DATA_FIM", obrigatorio("Data Final no Cargo")},
        {"ESCOLARIDADE", obrigatorio("Escolaridade")},
        {"EMAIL", obrigatorio("Email do Responsável")},
    };
    // Masked fields are judged without their punctuation, since a mask left empty is still a
    // non-blank text.
    auto vazio = [&](const Regra &g) { return g.mascara ? MascaraEmBranco(valor(g.campo)) : falta(g.campo); };
    for (const Regra &g : basicas)
        if (vazio(g))
            return {g.mensagem, QString::fromLatin1(g.campo)};

    const QString tipo = valor("TIPO_RESP").trimmed();
    QList<Regra> condicionais;
    // Testing the first character accepts both a bare "4" and the full item text "4 - Contador".
    if (tipo.startsWith(QLatin1Char('4'))) {
        condicionais << Regra{"CRC", QStringLiteral(
                                         "Campo \"CRC\" Obrigatório quando o tipo de Responsável for \"4 - "
                                         "Contador\"!!!")}
                     << Regra{"UF_CRC", QStringLiteral("Campo \"UF do CRC\" Obrigatório quando o tipo de "
                                                       "Responsável for \"4 - Contador\"!!!")};
    }
    if (tipo.startsWith(QLatin1Char('6'))) {
        condicionais << Regra{"OAB",
                              QStringLiteral("Campo \"OAB\" Obrigatório quando o tipo de Responsável for 6 "
                                             "- Jurídico!!!")}
                     << Regra{"UFOAB", QStringLiteral("Campo \"UF da OAB\" Obrigatório quando o tipo de "
                                                      "Responsável for 6 - Jurídico!!!")};
    }
    if (tipo == QLatin1String("1") || tipo == QLatin1String("2"))
        condicionais << Regra{"PROVIMENTO", obrigatorio("Provimento")};
    // As the type's "1" and "2" above, the outsourced company is asked for when the provimento reads
    // exactly "4"; the item's text the drop-down stores ("4 - Terceirzado PJ") does not ask for it.
    if (valor("PROVIMENTO").trimmed() == QLatin1String("4")) {
        condicionais << Regra{"CNPJ_EMPRESA_TERC", obrigatorio("CNPJ Empresa Terceirizada"), true}
                     << Regra{"RAZAO_EMPRESA_TERC", obrigatorio("Razão Empresa Terceirizada")};
    }
    // Address and telephone are required for every type; being added last, they are reported only
    // after the fields specific to the type.
    condicionais << Regra{"ENDERECO", obrigatorio("Logradouro")}
                 << Regra{"NUMERO", obrigatorio("Número do Logradouro")}
                 << Regra{"BAIRRO", obrigatorio("Bairro")} << Regra{"CEP", obrigatorio("CEP"), true}
                 << Regra{"MUNICIPIO", obrigatorio("Cidade")}
                 << Regra{"ESTADO", obrigatorio("UF do Logradouro")}
                 << Regra{"DDDFONE", obrigatorio("DDD do Telefone")}
                 << Regra{"FONE", obrigatorio("Telefone")};
    for (const Regra &g : condicionais)
        if (vazio(g))
            return {g.mensagem, QString::fromLatin1(g.campo)};
    return {};
}

// When given, `falha` receives the result of the check even if it passed, but it is not written
// when the dataset is closed. After a failed check or save m_editando stays set, so the user can
// correct the record and confirm again.
bool TConfigControlador::Confirmar(TVerificacaoResponsavel *falha) {
    TFDQuery &r = m_dm->CdsResp;
    if (!r.Active())
        return false;
    const TVerificacaoResponsavel v = VerificarResponsavel();
    if (falha)
        *falha = v;
    if (!v.Ok()) {
        ExibeMensagem(v.Mensagem, TMsgDlgType::mtWarning, mbOK);
        return false;
    }
    if (!TGravacaoRegistro::Gravar(r, *m_c).Gravado)
        return false;
    m_editando = false;
    r.Refresh();
    return true;
}

TResultadoExclusao TConfigControlador::Excluir() {
    TFDQuery &r = m_dm->CdsResp;
    // RecNo below 1 means that no row is current, which can happen even though the set is not
    // empty.
    if (!r.Active() || r.IsEmpty() || r.RecNo() < 1)
        return TResultadoExclusao::SemRegistro;
    if (TDialogsFactory::Confirm(QStringLiteral("Tem certeza que deseja excluir o registro selecionado?")) !=
        mrYes)
        return TResultadoExclusao::NaoConfirmada;
    try {
        TTransacaoEscopo transacao(*m_c);
        r.Delete();
        // Delete only removes the row from the local set; ApplyUpdates sends the deletion. If it
        // is refused, the rollback undoes the database side and CancelUpdates brings the row back
        // to the grid. The success message waits until after the commit.
        if (r.ApplyUpdates(-1) > 0) {
            transacao.Rollback();
            r.CancelUpdates();
            TDialogsFactory::Warning(QStringLiteral("Falha ao excluir registro."));
            return TResultadoExclusao::Recusado;
        }
        transacao.Commit();
    } catch (const std::exception &e) {
        r.CancelUpdates();
        TDialogsFactory::Error(QStringLiteral("Erro ao tentar excluir o registro selecionado.\r\n\r\n") +
                               MensagemErro(e));
        return TResultadoExclusao::Erro;
    }
    TDialogsFactory::Info(QStringLiteral("Registro excluído com sucesso."));
    return TResultadoExclusao::Excluido;
}

// Clears the field only while the row is being edited, so choosing an item when merely browsing
// does not alter the stored record.
void TConfigControlador::Apagar(const char *campo) {
    TFDQuery &r = m_dm->CdsResp;
    if (r.Active() && Editando(r))
        r.FieldByName(QString::fromLatin1(campo)).Clear();
}

void TConfigControlador::TipoRespEscolhido(const QString &texto) {
    const int i = TiposResponsavel().indexOf(texto);
    if (i == 0 || i == 1) {
        Apagar("PROVIMENTO");
        m_provimento = false;
        m_terceiro = false;
    } else {
        m_provimento = true;
        m_terceiro = true;
    }
}

void TConfigControlador::ProvimentoEscolhido(const QString &texto) {
    m_terceiro = Provimentos().indexOf(texto) == 3;
    // Leaving the outsourced company option wipes its CNPJ and name, so that data typed for an
    // earlier choice is not saved with the new one.
    if (!m_terceiro) {
        Apagar("CNPJ_EMPRESA_TERC");
        Apagar("RAZAO_EMPRESA_TERC");
    }
}

// Runs an update routine and reports the outcome. Exceptions end here as an error message, and the
// success text is reached only when the routine returned normally.
void TConfigControlador::Atualizar(const std::function<void()> &rotina) {
    try {
        rotina();
    } catch (const std::exception &e) {
        ExibeMensagem(MensagemErro(e), TMsgDlgType::mtError, mbOK);
        return;
    }
    ExibeMensagem(QStringLiteral("Dados Atualizados!"), TMsgDlgType::mtInformation, mbOK);
}

void TConfigControlador::AtualizarResponsaveis() {
    Atualizar([this] { m_dm->Atualiza_Responsavel(); });
}

void TConfigControlador::AtualizarRestosPagar() {
    Atualizar([this] { m_dm->Atualiza_DESPES_RP(); });
}

void TConfigControlador::AtualizarLiquidacoes() {
    Atualizar([this] { m_dm->Atualiza_VIEWLIQ_RP(); });
}

void TConfigControlador::OrdenarLiquidacoes(const QString &campo) {
    TFDQuery &l = m_dm->CdsLiq;
    if (!l.Active() || campo.isEmpty())
        return;
    l.SetIndexFieldNames(campo);
    // Goes back to the top, as the current row may have landed anywhere in the new order.
    l.First();
}

void TConfigControlador::FiltrarFonteRecurso(const QString &texto, int opcao) {
    TFDQuery &v = m_dm->sqlVincodigo;
    if (!v.Active())
        return;
    // Both sides are compared in upper case. Option 0 matches the beginning of the code, so "15"
    // gives LIKE '15%'; option 1 finds the text anywhere in the name, so "saude" gives LIKE
    // '%SAUDE%'; any other option needs an exact match. Empty text builds no condition, which
    // turns filtering off and shows all rows.
    const QString t = texto.toUpper();
    QString filtro;
    if (!t.isEmpty()) {
        if (opcao == 0)
            filtro = QStringLiteral("(UPPER(VINGRUPO) LIKE ") + QuotedFilterStr(t + QLatin1Char('%')) + ')';
        else if (opcao == 1)
            filtro = QStringLiteral("(UPPER(VINGRUPONOME) LIKE ") +
                     QuotedFilterStr(QLatin1Char('%') + t + QLatin1Char('%')) + ')';
        else
            filtro = QStringLiteral("(UPPER(FENVIADO_TCE) = ") + QuotedFilterStr(t) + ')';
    }
    v.SetFilter(filtro);
    v.SetFiltered(!filtro.isEmpty());
}
