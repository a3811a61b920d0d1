/*
 * Fills in the base register window for four registers: fixed assets, debts, debt movements and
 * fiscal complement rows. Constructors lay out the inputs, and FormShow creates the data module
 * and binds one of its datasets to the grid. From then on the button handlers pair a call on that
 * module with a switch between browse and edit mode. On confirming, the typed text goes into the
 * row first, is checked there and only then stored. Closing must unbind the grid before the module
 * is freed, because the dataset comes from the module.
 */
#include "registers/ui/FrmRegistros.h"

#include "foundation/core/ErrosBanco.h"
#include "foundation/core/DM.h"
#include "foundation/core/Dialogs.h"
#include "registers/core/PesquisasRegistros.h"
#include "registers/ui/Digitacao.h"
#include "registers/ui/FrmPesquisaTodos.h"

#include <optional>

namespace {

// The amounts a user can type, in the order their inputs appear. The current balance, vsaldo, is
// left out on purpose of the loop that reads this list: it shows in the grid and the side panel
// but has no input.
const QList<QPair<QString, QString>> kValoresApc = {{"vsaldoant", "Saldo Anterior"},
                                                    {"vinscricao", "Valor de Inscrição"},
                                                    {"vrecebimento", "Valor de Recebimento"},
                                                    {"vcancelamento", "Valor de Cancelamento"},
                                                    {"vemcampacao", "Valor de Encampação"}};

// The generic pick list over `lista`; the picked row's values of `colunas`, or nothing when cancelled
// or when the first of them is empty.
std::optional<QStringList> Escolher(const TListaPesquisa &lista, const QStringList &colunas) {
    // The dialog and its dataset live only for this call, so the picked values are copied out as
    // strings before returning.
    TFrmPesquisaTodos f;
    f.PnTitulo->setText(lista.Titulo);
    f.CDS.Close();
    f.CDS.SetCommandText(lista.Sql);
    f.CDS.Open();
    // OK on an empty list counts as a cancel, since there is no current row to read.
    if (f.ShowModal() != mrOk || f.CDS.IsEmpty())
        return std::nullopt;
    QStringList v;
    // The result follows the order of `colunas`, and callers read it by position: for Poder,
    // Orgão, Unidade, index 1 is the organ.
    for (const QString &c : colunas)
        v << f.CDS.FieldByName(c).AsString().trimmed();
    // Only the first column decides whether something was picked; later ones may come back blank.
    // value(0) also gives an empty string when `colunas` is empty, so that case ends here too.
    if (v.value(0).isEmpty())
        return std::nullopt;
    return v;
}

void Informar(const QString &msg) {
    ExibeMensagem(msg, TMsgDlgType::mtInformation, mbOK);
}

} // namespace

// ---- fixed assets

Tfrmapc::Tfrmapc(QWidget *parent)
    : TFrmRegistro(
          QStringLiteral("   Ativo Permanente/Créditos (Dívida Ativa Tributária, Não Tributária, Valores e "
                         "Diversos)"),
          parent) {
    setObjectName(QStringLiteral("frmapc"));
    setWindowTitle(QStringLiteral(" Balanço - APC"));
    AdicionarEdit(QStringLiteral("empresa"), QStringLiteral("Entidade"));
    // Holds the name of the typed entity; SaidaCampo writes it once the code is accepted.
    lblEntidade = new QLabel(pnlCampos);
    lblEntidade->setObjectName(QStringLiteral("lblEntidade"));
    AdicionarEdit(QStringLiteral("exercicio"), QStringLiteral("Ano do Lançamento"), 4);
    AdicionarCombo(QStringLiteral("tplancto"), QStringLiteral("Tipo"), TdmAPC::TiposLancamento());
    for (const auto &[campo, rotulo] : kValoresApc)
        AdicionarValor(campo, rotulo);
    AdicionarEdit(QStringLiteral("especificacao"), QStringLiteral("Descrição da Dívida"), 200);
    AdicionarSaldos({{"vsaldoant", "Saldo Anterior:"},
                     {"vinscricao", "Inscrição:"},
                     {"vrecebimento", "Recebimento:"},
                     {"vcancelamento", "Cancelamento:"},
                     {"vemcampacao", "Encampação:"},
                     {"vsaldo", "Saldo Atual:"}});
    AdicionarPesquisa(
        QStringLiteral("btnPesqEntidade"), QStringLiteral("Consulta tabela de Entidades"), [this] {
            // The entity check is called directly here so that the name label follows the pick at
            // once, where the debt windows wait for the user to leave the input. Its result is
            // ignored because the focus goes to the entity input either way.
            if (auto v =
                    Escolher(TPesquisasRegistros::EntidadesAtivoPermanente(), {QStringLiteral("Entidade")})) {
                DefinirTexto(QStringLiteral("empresa"), v->value(0));
                SaidaCampo(QStringLiteral("EMPRESA"));
                Focar(QStringLiteral("empresa"));
            }
        });
}

Tfrmapc::~Tfrmapc() = default;

void Tfrmapc::FormShow() {
    TFrmRegistro::FormShow();
    // The module lasts from the first show to the close, so showing the window again without
    // closing keeps the loaded rows, and reopening after a close loads them afresh.
    if (!m_dm) {
        m_dm = std::make_unique<TdmAPC>(DM(), this);
        TClientDataSet *dados = nullptr;
        // When loading fails the user sees the error and `dados` stays null. The window still
        // opens, with the grid bound to no dataset.
        try {
            dados = m_dm->Carrega_Dados();
        } catch (const EZuvError &e) {
            ExibeMensagem(TfrmAppException::TextoErro(e), TMsgDlgType::mtError, mbOK);
        }
        LigarDados(dados, {{"sequencial", "Cod."},
                           {"empresa", "Empresa"},
                           {"exercicio", "Ano"},
                           {"tplancto", "Tipo"},
                           {"vsaldoant", "Saldo Ant."},
                           {"vinscricao", "Inscrição"},
                           {"vrecebimento", "Recebimento"},
                           {"vcancelamento", "Cancelamento"},
                           {"vemcampacao", "Encampação"},
                           {"vsaldo", "Saldo Atual"},
                           {"especificacao", "Especificação"}});
    }
    ModoNavegacao();
}

void Tfrmapc::FormClose(TCloseAction &action) {
    // A row being typed is not dropped unasked: closing asks the window's own cancel question, and
    // "no" keeps the window open with what was typed.
    if (EmEdicao() && m_dm && !m_dm->Cancelar()) {
        // Reached only when a row is being typed and the module's question was declined; in browse
        // mode the && stops before the question is asked.
        action = TCloseAction::caNone;
        return;
    }
    TFrmRegistro::FormClose(action);
    // The base class may refuse the close as well, and then the module and the binding must
    // survive because the window stays in use.
    if (action == TCloseAction::caNone)
        return;
    // Unbind first: the grid would otherwise still point at a dataset whose module the next line
    // destroys.
    LigarDados(nullptr, {});
    m_dm.reset();
}

void Tfrmapc::Inserir() {
    // The dataset is bound from the module and unbound before the module is freed, so testing m_ds
    // also covers the use of m_dm below.
    if (!m_ds)
        return;
    m_dm->Inserir();
    ModoEdicao();
    Focar(QStringLiteral("empresa"));
}

void Tfrmapc::Alterar() {
    // With no rows there is nothing to edit, and the window stays in browse mode.
    if (!m_ds || m_ds->IsEmpty())
        return;
    m_dm->Alterar();
    ModoEdicao();
}

void Tfrmapc::Confirmar() {
    if (!m_ds || !GravarCampos())
        return;
    // The entity is read from the row and not from the input, which works because GravarCampos has
    // just copied the inputs into it. A refusal leaves the window in edit mode with the typed
    // values kept.
    if (!m_dm->ConfereEntidade(m_ds->FieldByName(QStringLiteral("empresa")).AsString())) {
        Focar(QStringLiteral("empresa"));
        return;
    }
    // If storing raises an error, the switch to browse mode is skipped and the user can correct
    // the row and confirm again.
    m_dm->Confirmar();
    ModoNavegacao();
}

void Tfrmapc::Cancelar() {
    // Declining to cancel goes on typing: a row left pending behind the browse mode would be stored
    // by the next insert without its number.
    if (m_ds && !m_dm->Cancelar())
        return;
    ModoNavegacao();
}

void Tfrmapc::Excluir() {
    if (m_dm && m_ds)
        m_dm->Excluir();
    // Browse mode is restored whether or not a row was deleted.
    ModoNavegacao();
}

void Tfrmapc::Imprimir() {
    if (m_dm && m_ds)
        m_dm->Imprimir();
}

bool Tfrmapc::SaidaCampo(const QString &campo) {
    // Only the entity is checked on leaving; any other field lets the focus move on. The name is
    // compared in upper case although the constructor registers it in lower case.
    if (campo != QLatin1String("EMPRESA") || !m_dm)
        return true;
    auto *e = qobject_cast<QLineEdit *>(Campo(campo));
    QString nome;
    if (!m_dm->ConfereEntidade(e->text(), &nome))
        return false;
    // The label changes only for an accepted code, so after a refusal it still shows the previous
    // entity's name.
    lblEntidade->setText(nome);
    return true;
}

// ---- debt, movements and complement

TFrmRegistroDic::TFrmRegistroDic(TTipo tipo, const QString &titulo, QWidget *parent)
    : TFrmRegistro(titulo, parent), m_tipo(tipo) {
    btnImprimir->setVisible(tipo == TTipo::Divida);
}

// Each pick list writes the picked values into their edits and puts the focus on the first of them,
// whose check runs when the user leaves it.
void TFrmRegistroDic::AdicionarPesquisas() {
    // A movement belongs to a debt and has no entity or unit inputs, so the debt list is the one
    // it needs.
    if (m_tipo == TTipo::Movimento) {
        AdicionarPesquisa(
            QStringLiteral("btnPesqDivida"), QStringLiteral("Consulta tabela de Dívida"), [this] {
                if (auto v = Escolher(TPesquisasRegistros::Dividas(), {QStringLiteral("Cód.Dívida")})) {
                    DefinirTexto(QStringLiteral("CODDIC"), v->value(0));
                    Focar(QStringLiteral("CODDIC"));
                }
            });
        return;
    }
    AdicionarPesquisa(
        QStringLiteral("btnPesqEntidade"), QStringLiteral("Consulta tabela de Entidades"), [this] {
            if (auto v = Escolher(TPesquisasRegistros::Entidades(), {QStringLiteral("Entidade")})) {
                DefinirTexto(QStringLiteral("EMPRESA"), v->value(0));
                Focar(QStringLiteral("EMPRESA"));
            }
        });
    AdicionarPesquisa(
        QStringLiteral("btnPesqUnidade"), QStringLiteral("Consulta tabela de Unidade Executora"), [this] {
            if (auto v =
                    Escolher(TPesquisasRegistros::UnidadesExecutoras(),
                             {QStringLiteral("Poder"), QStringLiteral("Orgão"), QStringLiteral("Unidade")})) {
                // The three picked columns go to their inputs by position. Leaving PODER
                // afterwards checks the whole combination, not just that part.
                DefinirTexto(QStringLiteral("PODER"), v->value(0));
                DefinirTexto(QStringLiteral("ORGAO"), v->value(1));
                DefinirTexto(QStringLiteral("UNIDADE"), v->value(2));
                Focar(QStringLiteral("PODER"));
            }
        });
    if (m_tipo == TTipo::Divida)
        AdicionarPesquisa(QStringLiteral("btnPesqCredor"), QStringLiteral("Consulta tabela de Credores"),
                          [this] {
                              TFrmPesqFornecedor f;
                              // The creditor list has its own dialog and returns a number; a code
                              // of zero or less is treated as no choice.
                              if (f.ShowModal() == mrOk && f.Codigo() > 0) {
                                  DefinirTexto(QStringLiteral("CODIF"), QString::number(f.Codigo()));
                                  Focar(QStringLiteral("CODIF"));
                              }
                          });
}

TFrmRegistroDic::~TFrmRegistroDic() = default;

TClientDataSet *TFrmRegistroDic::DataSet() const {
    // Null before the first show and after the close. The pointers returned below are to members
    // of the module, so they must not be kept beyond its life.
    if (!m_dm)
        return nullptr;
    switch (m_tipo) {
    case TTipo::Divida:
        return &m_dm->CdsDic;
    case TTipo::Movimento:
        return &m_dm->CdsDicDetalhe;
    case TTipo::Complemento:
        return &m_dm->CdsDCL;
    }
    return nullptr;
}

void TFrmRegistroDic::FormShow() {
    TFrmRegistro::FormShow();
    // The complement's window takes the program's caption when shown.
    if (m_tipo == TTipo::Complemento)
        TDM::CaptionForm(this);
    if (!m_dm) {
        QList<QPair<QString, QString>> colunas;
        switch (m_tipo) {
        case TTipo::Divida:
            colunas = {{"EMPRESA", "Entidade"},
                       {"CODDIC", "Código"},
                       {"DESCRICAO", "Descrição"},
                       {"VLSALDOATUAL", "Saldo Atual"}};
            break;
        case TTipo::Movimento:
            colunas = {{"CODDIC", "Cód.Divida"}, {"DESCRICAO", "Descrição"}, {"MESREF", "Mês Lançamento"}};
            break;
        case TTipo::Complemento:
            colunas = {{"EMPRESA", "Entidade"},
                       {"PODER", "Poder"},
                       {"ORGAO", "Orgão"},
                       {"UNIDADE", "Unidade"},
                       {"MESREF", "Mês Referência"}};
            break;
        }
        try {
            m_dm = std::make_unique<TDMDic>(DM(), this);
            // DataSet() reads m_dm, so it can be used here only because the line above has already
            // assigned the module.
            m_dm->Reabrir(*DataSet());
            LigarDados(DataSet(), colunas);
        } catch (const EZuvError &) {
            // The tables of the register are missing from this database.
            LigarDados(nullptr, {});
            Informar(QStringLiteral("Atualizar Definição das Tabelas (TABDEF)"));
        }
    }
    ModoNavegacao();
    if (QWidget *c = Campo(QStringLiteral("CODDIC")); c && m_tipo == TTipo::Divida)
        c->setEnabled(false);
}

void TFrmRegistroDic::FormClose(TCloseAction &action) {
    // A row being typed is not dropped unasked: "no" keeps the window open with what was typed.
    if (EmEdicao()) {
        if (!ConfirmaDescartarEdicao()) {
            action = TCloseAction::caNone;
            return;
        }
        // Cancel drops the row being typed and CancelUpdates drops the changes not yet applied, so
        // nothing half-entered is left when the module goes.
        m_ds->Cancel();
        m_ds->CancelUpdates();
    }
    TFrmRegistro::FormClose(action);
    if (action == TCloseAction::caNone)
        return;
    LigarDados(nullptr, {});
    m_dm.reset();
}

void TFrmRegistroDic::Inserir() {
    if (!m_ds)
        return;
    m_ds->Append();
    ModoEdicao();
    if (m_tipo == TTipo::Divida) {
        // Must follow ModoEdicao, which enables the inputs: a debt's own code is shown but not
        // typed. In the movements window the same field names the debt and stays open, so it takes
        // the focus there.
        Campo(QStringLiteral("CODDIC"))->setEnabled(false);
        Focar(QStringLiteral("EMPRESA"));
    } else {
        Focar(m_tipo == TTipo::Movimento ? QStringLiteral("CODDIC") : QStringLiteral("EMPRESA"));
    }
}

void TFrmRegistroDic::Alterar() {
    // The module decides whether the current row may be edited; on a refusal the window stays in
    // browse mode.
    if (!m_ds || !m_dm->PodeAlterar(*m_ds))
        return;
    m_ds->Edit();
    ModoEdicao();
    if (m_tipo == TTipo::Divida)
        Campo(QStringLiteral("CODDIC"))->setEnabled(false);
    if (m_tipo == TTipo::Complemento)
        Focar(QStringLiteral("EMPRESA"));
}

void TFrmRegistroDic::Confirmar() {
    if (!m_ds || !GravarCampos())
        return;
    // Validation reads the row, so it has to come after GravarCampos. A failure carries both the
    // message and the field at fault, which receives the focus while edit mode goes on.
    const TFalhaValidacao f = m_dm->Validar(*m_ds);
    if (!f.Ok()) {
        Informar(f.Mensagem);
        Focar(f.Campo);
        return;
    }
    // A false result keeps the window in edit mode with the row still open for correction.
    if (m_dm->Gravar(*m_ds))
        ModoNavegacao();
}

void TFrmRegistroDic::Cancelar() {
    ModoNavegacao();
    if (m_ds && m_dm)
        m_dm->Cancelar(*m_ds);
    ModoNavegacao();
}

void TFrmRegistroDic::Excluir() {
    // Unlike the fixed-assets window, this one changes mode only when the module reports a
    // deletion.
    if (m_ds && m_dm->Excluir(*m_ds))
        ModoNavegacao();
}

void TFrmRegistroDic::Imprimir() {
    if (m_dm && m_tipo == TTipo::Divida)
        m_dm->Imprimir();
}

QString TFrmRegistroDic::Texto(const QString &campo) const {
    auto *e = qobject_cast<QLineEdit *>(Campo(campo));
    // A field without an input, or one shown as a drop-down, gives an empty string because the
    // cast yields null.
    return e ? e->text().trimmed() : QString();
}

bool TFrmRegistroDic::SaidaCampo(const QString &campo) {
    QString msg;
    // Says whether a failed check holds the focus. An entity error shows its message and returns
    // false, so the user stays; a creditor error shows its message but returns true, so the user
    // may go on.
    bool prende = true;
    if (campo == QLatin1String("EMPRESA")) {
        msg = TValidacaoRegistros::SaidaEntidade(Texto(campo), m_dm->Consultas);
    } else if (campo == QLatin1String("PODER") || campo == QLatin1String("ORGAO") ||
               campo == QLatin1String("UNIDADE")) {
        // Power, organ and unit are checked together whichever of them was left, so parts not yet
        // filled are passed as empty strings.
        msg =
            TValidacaoRegistros::SaidaUnidade(Texto(QStringLiteral("PODER")), Texto(QStringLiteral("ORGAO")),
                                              Texto(QStringLiteral("UNIDADE")), m_dm->Consultas);
    } else if (campo == QLatin1String("CODIF")) {
        msg = TValidacaoRegistros::SaidaCredor(Texto(campo), m_dm->Consultas);
        prende = false;
    } else if (campo == QLatin1String("CODDIC") && m_tipo == TTipo::Movimento) {
        msg = TValidacaoRegistros::SaidaDivida(Texto(campo), m_dm->Consultas);
    }
    // Fields without a check also arrive here with an empty message, among them CODDIC in the debt
    // window.
    if (msg.isEmpty())
        return true;
    Informar(msg);
    return !prende;
}

TFrmDIC::TFrmDIC(QWidget *parent)
    : TFrmRegistroDic(TTipo::Divida, QStringLiteral("   CADASTRO DÍVIDA CONSOLIDADA"), parent) {
    setObjectName(QStringLiteral("FrmDIC"));
    setWindowTitle(QStringLiteral(" BALANÇO - PPD & BLP"));
    AdicionarEdit(QStringLiteral("CODDIC"), QStringLiteral("Código"));
    AdicionarEdit(QStringLiteral("EMPRESA"), QStringLiteral("Entidade"));
    AdicionarEdit(QStringLiteral("PODER"), QStringLiteral("Poder"), 2);
    AdicionarEdit(QStringLiteral("ORGAO"), QStringLiteral("Órgão"), 3);
    AdicionarEdit(QStringLiteral("UNIDADE"), QStringLiteral("Unidade"), 2);
    // The row stores just the code: choosing "02 - Dívida Fundada Externa" puts 02 in
    // TPLANCAMENTO.
    AdicionarCombo(QStringLiteral("TPLANCAMENTO"), QStringLiteral("Tipo de Lançamento"),
                   {QStringLiteral("01 - Dívida Fundada Interna"),
                    QStringLiteral("02 - Dívida Fundada Externa"), QStringLiteral("03 - Diversos")});
    AdicionarEdit(QStringLiteral("LEI"), QStringLiteral("Lei"), 4);
    AdicionarEdit(QStringLiteral("DTLEI"), QStringLiteral("Data da Lei"), 10);
    AdicionarEdit(QStringLiteral("CODIF"), QStringLiteral("Credor"));
    AdicionarValor(QStringLiteral("VLCONTRATO"), QStringLiteral("Valor de Contratação"));
    AdicionarValor(QStringLiteral("VLSALDOANT"), QStringLiteral("Sld. Exerc.Ant:"));
    AdicionarValor(QStringLiteral("VLAMORTIZACAO"), QStringLiteral("Amortização:"));
    AdicionarValor(QStringLiteral("VLCANCELAMENTO"), QStringLiteral("Cancelamento:"));
    AdicionarValor(QStringLiteral("VLENCAMPACAO"), QStringLiteral("Encampação:"));
    AdicionarValor(QStringLiteral("VLATUALIZACAO"), QStringLiteral("Atualização:"));
    AdicionarEdit(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição da Dívida"), 255);
    // VLSALDOATUAL appears only in this panel and the grid; it has no input of its own.
    AdicionarSaldos({{"VLCONTRATO", "Contratação:"},
                     {"VLSALDOANT", "Sld. Exerc.Ant:"},
                     {"VLAMORTIZACAO", "Amortização:"},
                     {"VLCANCELAMENTO", "Cancelamento:"},
                     {"VLENCAMPACAO", "Encampação:"},
                     {"VLATUALIZACAO", "Atualização:"},
                     {"VLSALDOATUAL", "Saldo Atual:"}});
    AdicionarPesquisas();
}

TFrmDicDetalhe::TFrmDicDetalhe(QWidget *parent)
    : TFrmRegistroDic(TTipo::Movimento, QStringLiteral("   MOVIMENTO DA DÍVIDA CONSOLIDADA"), parent) {
    setObjectName(QStringLiteral("FrmDicDetalhe"));
    AdicionarEdit(QStringLiteral("CODDIC"), QStringLiteral("Dívida"));
    AdicionarCombo(QStringLiteral("MESREF"), QStringLiteral("Mês"), Meses());
    AdicionarCombo(QStringLiteral("TPDETALHE"), QStringLiteral("Tipo de Lançamento"),
                   {QStringLiteral("01 - Amortização"), QStringLiteral("02 - Cancelamento"),
                    QStringLiteral("03 - Encampação"), QStringLiteral("04 - Atualização")});
    AdicionarValor(QStringLiteral("VLRDETALHE"), QStringLiteral("Valor"));
    AdicionarPesquisas();
}

TFrmDCL::TFrmDCL(QWidget *parent)
    : TFrmRegistroDic(TTipo::Complemento, QStringLiteral("   DADOS COMPLEMENTARES LRF"), parent) {
    setObjectName(QStringLiteral("FrmDCL"));
    setWindowTitle(QStringLiteral("DCL - ARQUIVO DE DADOS COMPLEMENTARES À LRF"));
    AdicionarEdit(QStringLiteral("EMPRESA"), QStringLiteral("Entidade"));
    // The three inputs share a caption but stay separate fields, so the unit check and the pick
    // list find them by the same names as in the debt window.
    AdicionarEdits(QStringLiteral("Unidade Executora"),
                   {{QStringLiteral("PODER"), 2}, {QStringLiteral("ORGAO"), 3}, {QStringLiteral("UNIDADE"), 2}});
    AdicionarCombo(QStringLiteral("MESREF"), QStringLiteral("Mês Referência"), Meses());
    const QStringList rotulos = {
        QStringLiteral("Sld. Atual Conc.Garantias"), QStringLiteral("Rec.Privatização"),
        QStringLiteral("Lqd.Incentivo Contrib."),    QStringLiteral("Lqd.Incentivo Inst.Finan."),
        QStringLiteral("RPNP. Incent.Contrib."),     QStringLiteral("RPNP. Incent.Inst.Financ.")};
    int i = 0;
    // Captions are matched to the fields by position alone, so a change in the order of
    // ValoresComplemento needs the same change in `rotulos`. There are six captions: a seventh
    // field would ask for index 6 and get an empty caption instead of an error.
    for (const auto &v : TValidacaoRegistros::ValoresComplemento())
        AdicionarValor(v.first, rotulos.value(i++));
    AdicionarPesquisas();
}
