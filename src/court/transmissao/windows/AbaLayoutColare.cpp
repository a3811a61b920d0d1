/*
 * Builds one layout tab of the send screens: a filter header, button rows, a grid and the column
 * lists for each family member. The options passed to the constructor decide which widgets exist.
 * Pressing Enter in an edit or choosing an entity emits FiltroPedido; AplicarFiltro then gathers
 * the header through Filtros, has TRegrasTransmissao build the expression and sets it on the
 * dataset given to Vincular. A click on the mark column toggles the row's tick in that same
 * dataset, so Vincular has to come before filtering or ticking has any effect.
 */
#include "court/transmissao/windows/AbaLayoutColare.h"

#include "court/layouts/DMRetificacao.h"

#include "foundation/ui/DataSetTableModel.h"
#include "foundation/ui/TextoMascarado.h"
#include "model/DataSetUtils.h"

#include <QAbstractItemView>
#include <algorithm>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {
// Enter in a header edit runs the tab's filter.
class TFiltroEnter : public QObject {
public:
    TFiltroEnter(QObject *parent, std::function<void()> acao) : QObject(parent), m_acao(std::move(acao)) {}
    // The action runs first, then the event is passed on, so the edit still receives the key.
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent *>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter)
                m_acao();
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_acao;
};

// The validator is created as a child of dono and is deleted with it; callers pass the edit it
// serves.
QValidator *Padrao(const char *re, QObject *dono) {
    return new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(re)), dono);
}
} // namespace

TAbaLayoutColare::TAbaLayoutColare(const TOpcoesAbaLayout &opcoes, QWidget *parent)
    : QWidget(parent), m_opcoes(opcoes) {
    auto *v = new QVBoxLayout(this);
    auto *cab = new QHBoxLayout;
    // One filter object serves all the header edits and lives as long as the tab.
    auto *enter = new TFiltroEnter(this, [this] { emit FiltroPedido(); });
    QLabel *ultimoRotulo = nullptr;
    // Creates a label and an edit in the header row. Neither gets a parent here; Qt assigns it
    // when the row joins the tab's layout. ultimoRotulo keeps the newest label for a caller that
    // needs it.
    auto novoEdit = [&](const QString &rotulo, const QString &mascara) {
        auto *e = new QLineEdit;
        if (!mascara.isEmpty())
            e->setInputMask(mascara);
        e->installEventFilter(enter);
        ultimoRotulo = new QLabel(rotulo);
        cab->addWidget(ultimoRotulo);
        cab->addWidget(e);
        return e;
    };
    if (opcoes.Entidade) {
        cboEntidade = new QComboBox;
        cboEntidade->setMaxVisibleItems(20);
        // Sized to a usual entity name, not the longest one: the list opens as wide as its names.
        cboEntidade->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        cboEntidade->setMinimumContentsLength(20);
        cab->addWidget(new QLabel(QStringLiteral("Entidade")));
        cab->addWidget(cboEntidade);
        // activated fires on a choice by the user, not on changes made in code, so refilling the
        // list in PreencherEntidades does not ask for a filter.
        connect(cboEntidade, &QComboBox::activated, this, [this] { emit FiltroPedido(); });
    }
    if (opcoes.Licitacao)
        edtLicitacao = novoEdit(QStringLiteral("Licitação"), QStringLiteral("999999/99"));
    // The contract field name switches on the whole group: without it there are no term,
    // commitment or contractor edits either, even when their own options are set.
    if (!opcoes.CampoContrato.isEmpty()) {
        edtContrato = novoEdit(QStringLiteral("Contrato"), QStringLiteral("9999/99"));
        if (opcoes.Termo)
            edtTermo = novoEdit(QStringLiteral("Termo"), QStringLiteral("99999/99"));
        if (opcoes.Empenho) {
            edtEmpenho = novoEdit(QStringLiteral("Empenho"), {});
            // Must be read before the next novoEdit call, which overwrites ultimoRotulo.
            lblEmpenho = ultimoRotulo;
            edtEmpenho->setValidator(Padrao("[0-9]*", edtEmpenho));
        }
        edtContratado = novoEdit(QStringLiteral("Contratado"), {});
        edtContratado->setValidator(Padrao("[0-9]*", edtContratado));
        edtNome = novoEdit(QStringLiteral("Nome contratado"), {});
        edtDoc = novoEdit(QStringLiteral("Doc. contratado"), {});
        // Typing and pasting alike: a text with any other character is refused whole.
        edtDoc->setValidator(Padrao("[0-9.%/-]*", edtDoc));
    }
    // The buttons go on a row of their own below the filters, so that the page fits a laptop's screen.
    QHBoxLayout *linhaBotoes = cab;
    // With no filters, cab is still empty and becomes the button row itself, added to v further
    // down. With filters it is added here and the buttons need a new row, since a layout can be
    // added only once.
    if (cab->count() > 0) {
        cab->addStretch();
        v->addLayout(cab);
        linhaBotoes = new QHBoxLayout;
    }
    for (const QString &b : opcoes.BotoesCabecalho) {
        auto *p = new QPushButton(b);
        linhaBotoes->addWidget(p);
        // Header and footer buttons go into the same m_botoes, keyed by caption, so a caption
        // should not appear in both rows.
        m_botoes.insert(b, p);
    }
    linhaBotoes->addStretch();
    v->addLayout(linhaBotoes);
    if (!opcoes.TituloGrade.isEmpty()) {
        auto *rotulo = new QLabel(opcoes.TituloGrade);
        rotulo->setAlignment(Qt::AlignCenter);
        v->addWidget(rotulo);
    }
    grid = new QTableView;
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // setItemDelegate does not take ownership, so the grid is also passed as parent to have the
    // delegate deleted with it.
    grid->setItemDelegate(
        new TDelegateMarcaEnviar(grid, TDelegateMarcaEnviar::TPosicao::Transmissao, {}, opcoes.CampoMarca));
    v->addWidget(grid);
    connect(grid, &QTableView::clicked, this, [this](const QModelIndex &i) { Clicado(i); });
    auto *rodape = new QHBoxLayout;
    rodape->addStretch();
    for (const QString &b : opcoes.BotoesRodape) {
        auto *p = new QPushButton(b);
        rodape->addWidget(p);
        m_botoes.insert(b, p);
    }
    // The footer has to stay the last item of v, because InserirAntesDoRodape finds its place by
    // counting back from the end.
    v->addLayout(rodape);
    m_corpo = v;
}

// Changes only the stored column list. The grid shows the new title when the columns are next
// applied, as AplicarFiltro does.
void TAbaLayoutColare::DefinirTitulo(const QString &campo, const QString &titulo) {
    for (auto &c : m_opcoes.Colunas)
        if (c.Campo == campo)
            c.Titulo = titulo;
}

void TAbaLayoutColare::RemoverColuna(const QString &campo) {
    auto &c = m_opcoes.Colunas;
    // remove_if moves the kept columns forward in their order and erase cuts off the rest. A field
    // that is not in the list leaves it unchanged.
    c.erase(std::remove_if(c.begin(), c.end(), [&](const TColunaGrade &g) { return g.Campo == campo; }),
            c.end());
}

// Index count() - 1 is the footer's, so the new layout takes its place and pushes it down.
// Repeated calls stack in call order, all above the footer.
void TAbaLayoutColare::InserirAntesDoRodape(QLayout *layout) {
    m_corpo->insertLayout(m_corpo->count() - 1, layout);
}

TFiltrosTransmissao TAbaLayoutColare::Filtros() const {
    TFiltrosTransmissao f;
    const int i = cboEntidade ? cboEntidade->currentIndex() : -1;
    // Entry 0 is the blank "all entities" entry and -1 means no selection; both leave Entidade
    // empty. Any other index reads the code at the same position, so entry 3 uses
    // ValoresEntidade[3]. The upper bound guards against a list of codes shorter than the combo.
    if (i > 0 && i < ValoresEntidade.size())
        f.Entidade = ValoresEntidade[i];
    if (cboEntidade && EntidadesPermitidas) {
        // Set even when one entity is chosen; MontarFiltro looks at Entidade first and uses this
        // list only when that is empty.
        f.ApenasEntidades = true;
        f.Entidades = *EntidadesPermitidas;
    }
    // A masked edit reads with the blanks of its unfilled positions.
    auto texto = [](QLineEdit *e) { return e ? TextoMascarado(*e) : QString(); };
    f.Licitacao = texto(edtLicitacao);
    f.Contrato = texto(edtContrato);
    f.CampoContrato = m_opcoes.CampoContrato;
    f.Termo = texto(edtTermo);
    f.Empenho = texto(edtEmpenho);
    f.Contratado = texto(edtContratado);
    f.NomeContratado = texto(edtNome);
    f.DocContratado = texto(edtDoc);
    return f;
}

// itens and valores must run in parallel, because Filtros looks up the code by the combo's index.
// The codes are kept even on a tab without the combo.
void TAbaLayoutColare::PreencherEntidades(const QStringList &itens, const QStringList &valores) {
    ValoresEntidade = valores;
    if (!cboEntidade)
        return;
    cboEntidade->clear();
    cboEntidade->addItems(itens);
    // Widens the opened list to its longest name plus a margin, while the closed combo keeps its
    // fixed content length.
    cboEntidade->view()->setMinimumWidth(cboEntidade->view()->sizeHintForColumn(0) + 24);
}

// Keeps the dataset for AplicarFiltro and Clicado, which do nothing while it is null.
void TAbaLayoutColare::Vincular(TClientDataSet *ds) {
    m_lista = ds;
    VincularGrade(grid, ds);
}

void VincularGrade(QTableView *grid, TClientDataSet *ds) {
    if (!grid || !ds)
        return;
    auto *atual = TDataSetTableModel::DoGrid(grid);
    // A model already showing this dataset is kept, so calling this again for the same list does
    // not replace it. A new one is set read-only; on a tab, ticks change through Clicado instead.
    if (!atual || atual->DataSet() != ds)
        TDataSetTableModel::Ligar(grid, ds)->SetReadOnly(true);
}

// Filters the bound list by the header, plus an optional condition from the caller. Header EMPRESA
// = 5 with extra MES = 3 gives EMPRESA = 5 AND MES = 3. extra is joined without parentheses, so
// one that contains OR must bring its own.
void TAbaLayoutColare::AplicarFiltro(const QString &extra) {
    if (!m_lista)
        return;
    QString filtro = TRegrasTransmissao::MontarFiltro(Filtros());
    if (!extra.isEmpty())
        filtro = filtro.isEmpty() ? extra : filtro + QStringLiteral(" AND ") + extra;
    // Filtering is switched off before the text changes, so the new expression takes effect as a
    // whole when it is switched on again.
    m_lista->SetFiltered(false);
    if (m_lista->Active()) {
        m_lista->SetFilter(filtro);
        m_lista->SetFiltered(true);
    } else {
        // A closed list gets no filter, and the old text is cleared so that it does not linger
        // until the list is opened.
        m_lista->SetFilter(QString());
    }
    // Columns are applied after the filter on every call, which also brings in changes made by
    // DefinirTitulo and RemoverColuna.
    if (!m_opcoes.Colunas.empty())
        AplicarColunas(grid, m_opcoes.Colunas);
}

void TAbaLayoutColare::Clicado(const QModelIndex &index) {
    auto *m = TDataSetTableModel::DoGrid(grid);
    // Clicks outside the mark column, or on a closed or empty list, are ignored. The order
    // matters: m and m_lista are tested before they are used.
    if (!m || !m_lista || !m_lista->Active() || m_lista->IsEmpty() ||
        m->FieldName(index.column()).compare(m_opcoes.CampoMarca, Qt::CaseInsensitive) != 0)
        return;
    TDataSetUtils::MarcarDesmarcar(*m_lista, m_lista->FieldByName(m_opcoes.CampoMarca));
}

namespace {
// Field names are plain ASCII, but titles carry accents and are therefore read as UTF-8.
TColunaGrade Coluna(const char *campo, const char *titulo, bool direita = false) {
    return TColunaGrade{QString::fromLatin1(campo), QString::fromUtf8(titulo), direita};
}
} // namespace

// Returns the grid columns of a member in display order. Every case lists its mark column first,
// because the lines after the switch overwrite that first entry with the caller's field and title.
// A new member needs a case here: without one the vector stays empty and front() on it is
// undefined.
std::vector<TColunaGrade> ColunasMembroColare(TMembroColare m, const QString &campoMarca,
                                              const QString &tituloMarca) {
    using M = TMembroColare;
    const auto t = [](const char *campo, const char *titulo) { return Coluna(campo, titulo); };
    std::vector<TColunaGrade> c;
    switch (m) {
    case M::LicitacaoFase1:
    case M::LicitacaoFase2:
    case M::Dispensa:
    case M::Adesao: {
        // The four procurement layouts share one list, but Dispensa has other field names for the
        // administrative process and the date: PROCESSOADMINISTRATIVO and DATAE instead of
        // PROCESSO_ADMINISTRATIVO and DTENV.
        const bool dispensa = m == M::Dispensa;
        c = {t("ENVIAR", "Enviar"),
             t("EMPRESANOME", "Entidade"),
             t("PROCLIC", "Licitação"),
             t(dispensa ? "PROCESSOADMINISTRATIVO" : "PROCESSO_ADMINISTRATIVO", "Proc. Admin."),
             dispensa ? t("DATAE", "Data Edital") : t("DTENV", "Data Abertura"),
             t("DTHOM", "Data Homologação"),
             t("DISCR", "Objeto"),
             t("MES", "Mês"),
             t("ANO", "Ano"),
             t("NUMPRO", "Numero Licitação"),
             t("NUMLIC", "ChaveQUVA"),
             t("CODTCE", "ChaveColare"),
             t("ENVIOTCE", "Etapa TCE"),
             t("DTENVIO_TCE", "Data Envio TCE")};
        break;
    }
    case M::ContratoInicial:
    case M::ContratoInicialPedido:
        // The key is the commitment's, or the order's from purchase orders.
        c = {t("ENVIAR", "Enviar"),
             t("EMPRESANOME", "Entidade"),
             t("PROCLIC", "Licitação"),
             t("CODIGO", "Código"),
             t("NUMERO_CONTRATO", "Num. Contrato"),
             t("CODIF", "Contratado"),
             t("CONTRATADONOME", "Nome Contratado"),
             t("CPFCNPJ", "Doc. Contratado"),
             t("OBJETO", "Objeto"),
             t("NEMPG", "Num. Emp."),
             t("MES", "Mês"),
             t("ANO", "Ano"),
             t("DTASSI", "Data Assinatura"),
             t("NUMLIC", "ChaveLicitacao"),
             t("PKEMP", "ChaveEmpenho"),
             t("PK_CADPED", "ChaveEmpenho"),
             t("CODTCE", "ChaveColare"),
             t("ENVIOU_TCE", "Etapa TCE"),
             t("DTENVIO_TCE", "Data Envio TCE")};
        break;
    case M::ContratoAditivo:
    case M::ContratoRescisao: {
        // Amendment and termination read the same fields; the flag changes only two titles. DTLAN,
        // for example, appears as the signature date of an amendment and as the termination date
        // otherwise.
        const bool aditivo = m == M::ContratoAditivo;
        c = {t("ENVIAR", "Enviar"),
             t("EMPRESANOME", "Entidade"),
             t("CONTRATO", aditivo ? "Código" : "Contrato"),
             t("NUMERO_CONTRATO", "Num. Contrato"),
             t("TERMO", "Termo"),
             t("DTLAN", aditivo ? "Data Assinatura" : "Data Recisão"),
             t("CODIF", "Contratado"),
             t("CONTRATADONOME", "Nome Contratado"),
             t("CPFCNPJ", "Doc. Contratado"),
             t("OBJETO", "Objeto"),
             t("MES", "Mês"),
             t("ANO", "Ano"),
             t("NUMLIC", "ChaveLicitacao"),
             t("CODTCE", "ChaveColare"),
             t("ENVIOU_TCE", "Etapa TCE"),
             t("DTENVIO_TCE", "Data Envio TCE")};
        break;
    }
    case M::Retificacao:
        c = {t("ENVIAR", "Enviar"),
             t("ID", "Chave Retificação"),
             t("ID_COLARE", "Chave Colare Envio"),
             t("MES_RETIF", "Mês Ref. Retificação"),
             t("ANO_RETIF", "Ano Ref. Retificação"),
             // the kind as the request names it: "1 - Atualização", "2 - Correção"
             [] {
                 TColunaGrade tipo = Coluna("TIPO_RETIF", "Tipo Retificação");
                 // Replaces the stored number with its description for display. A null or
                 // non-numeric value shows as blank instead of being looked up as kind 0.
                 tipo.Texto = [](const QVariant &v) {
                     bool ok = false;
                     const int n = v.toInt(&ok);
                     return v.isNull() || !ok ? QString() : TDMRetificacao::DescricaoTipoRetificacao(n);
                 };
                 return tipo;
             }(),
             t("MOTIVO_RETIF", "Motivo Retificação"),
             t("ID_COLARE_RETIF", "Chave Colare Retificação"),
             t("DT_ENVIO_RETIF", "Data Envio Retificação"),
             t("EMPRESA", "Entidade"),
             t("EMPRESANOME", "Nome Entidade"),
             t("NUMLIC", "Chave Licitação"),
             t("PROCLIC", "Processo Licitatório"),
             t("PROCESSOADMINISTRATIVO", "Processo Administrativo"),
             t("CONTRATO", "Chave Contrato (Inicial)"),
             t("NUMERO_CONTRATO", "Nro. Contrato (Inicial)"),
             t("DATA_CONTRATO", "Dt. Assi. Contrato (Inicial)"),
             t("PKEMP", "Chave Empenho"),
             t("NEMPG", "Nro. Empenho"),
             t("DATA_EMPENHO", "Dt. Empenho"),
             t("CONTRATO_ADT", "Chave Contrato (Aditivo)"),
             t("TERMO", "Termo Aditivo"),
             t("DATA_TERMO", "Dt. Termo Aditivo")};
        break;
    case M::RecDespCovid19:
        c = {t("ENVIAR", "Enviar"),
             t("ID", "Chave Quva"),
             t("DATAENVIO", "Data de Envio"),
             t("MES", "Mês Ref. Envio"),
             t("ANO", "Ano Ref. Envio"),
             t("IDCOLARE", "Chave Colare"),
             t("RECIBO_ENVIO", "Recibo do Envio")};
        break;
    }
    // Swaps in the caller's mark field, so the same list serves datasets that name it differently.
    // For a tab it has to equal CampoMarca of the options, which Clicado compares with the clicked
    // column.
    c.front().Campo = campoMarca;
    c.front().Titulo = tituloMarca;
    return c;
}

// Columns of the pandemic layout's revenue list. Unlike the member lists above, they have no mark
// column and all set the direita flag.
std::vector<TColunaGrade> ColunasReceitasCovid19() {
    return {Coluna("NATUREZA_RECEITA", "Natureza da Receita", true),
            Coluna("FONTE_RECURSO", "Fonte de Recursos", true),
            Coluna("TOTAL_RECEITA", "Total da Receita", true)};
}

std::vector<TColunaGrade> ColunasDespesasCovid19() {
    return {Coluna("NATUREZA_DESPESA", "Natureza da Despesa", true),
            Coluna("FONTE_RECURSO", "Fonte de Recursos", true),
            Coluna("TOTAL_EMPENHADO", "Total Empenhado", true),
            Coluna("TOTAL_LIQUIDADO", "Total Liquidado", true), Coluna("TOTAL_PAGO", "Total Pago", true)};
}

// Adds a title and a grid without cell editing to destino, and returns the grid with no model yet;
// VincularGrade can bind one. A zero alinhamento leaves the label's default alignment. The
// delegate is a child of the grid and is deleted with it.
QTableView *GradeComTitulo(QBoxLayout *destino, const QString &titulo, Qt::Alignment alinhamento) {
    auto *rotulo = new QLabel(titulo);
    if (alinhamento)
        rotulo->setAlignment(alinhamento);
    destino->addWidget(rotulo);
    auto *g = new QTableView;
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setItemDelegate(new TZebraDelegate(g));
    destino->addWidget(g);
    return g;
}
