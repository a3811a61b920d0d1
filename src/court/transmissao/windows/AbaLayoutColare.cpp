#include "court/transmissao/windows/AbaLayoutColare.h"

#include "court/client/session/DMColarePrincipal.h"
#include "court/transmissao/windows/FrmTransmitirColare.h"
#include "foundation/core/Dialogs.h"
#include "foundation/ui/AguardeVista.h"
#include "foundation/ui/DataSetTableModel.h"
#include "model/DataSetUtils.h"

#include <QApplication>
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

QValidator *Padrao(const char *re, QObject *dono) {
    return new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(re)), dono);
}
} // namespace

TAbaLayoutColare::TAbaLayoutColare(const TOpcoesAbaLayout &opcoes, QWidget *parent)
    : QWidget(parent), m_opcoes(opcoes) {
    auto *v = new QVBoxLayout(this);
    auto *cab = new QHBoxLayout;
    auto *enter = new TFiltroEnter(this, [this] { emit FiltroPedido(); });
    QLabel *ultimoRotulo = nullptr;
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
        cab->addWidget(new QLabel(QStringLiteral("Entidade")));
        cab->addWidget(cboEntidade);
        connect(cboEntidade, &QComboBox::activated, this, [this] { emit FiltroPedido(); });
    }
    if (opcoes.Licitacao)
        edtLicitacao = novoEdit(QStringLiteral("Licitação"), QStringLiteral("999999/99"));
    if (!opcoes.CampoContrato.isEmpty()) {
        edtContrato = novoEdit(QStringLiteral("Contrato"), QStringLiteral("9999/99"));
        if (opcoes.Termo)
            edtTermo = novoEdit(QStringLiteral("Termo"), QStringLiteral("99999/99"));
        if (opcoes.Empenho) {
            edtEmpenho = novoEdit(QStringLiteral("Empenho"), {});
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
    for (const QString &b : opcoes.BotoesCabecalho) {
        auto *p = new QPushButton(b);
        cab->addWidget(p);
        m_botoes.insert(b, p);
    }
    cab->addStretch();
    v->addLayout(cab);
    grid = new QTableView;
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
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
    v->addLayout(rodape);
}

TFiltrosTransmissao TAbaLayoutColare::Filtros() const {
    TFiltrosTransmissao f;
    const int i = cboEntidade ? cboEntidade->currentIndex() : -1;
    if (i > 0 && i < ValoresEntidade.size())
        f.Entidade = ValoresEntidade[i];
    auto texto = [](QLineEdit *e) { return e ? e->text() : QString(); };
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

void TAbaLayoutColare::PreencherEntidades(const QStringList &itens, const QStringList &valores) {
    ValoresEntidade = valores;
    if (!cboEntidade)
        return;
    cboEntidade->clear();
    cboEntidade->addItems(itens);
}

void TAbaLayoutColare::Vincular(TClientDataSet *ds) {
    m_lista = ds;
    if (!ds)
        return;
    auto *atual = TDataSetTableModel::DoGrid(grid);
    if (!atual || atual->DataSet() != ds) {
        TDataSetTableModel::Ligar(grid, ds)->SetReadOnly(true);
    }
}

void TAbaLayoutColare::AplicarFiltro(const QString &extra) {
    if (!m_lista)
        return;
    QString filtro = TRegrasTransmissao::MontarFiltro(Filtros());
    if (!extra.isEmpty())
        filtro = filtro.isEmpty() ? extra : filtro + QStringLiteral(" AND ") + extra;
    m_lista->SetFiltered(false);
    if (m_lista->Active()) {
        m_lista->SetFilter(filtro);
        m_lista->SetFiltered(true);
    } else {
        m_lista->SetFilter(QString());
    }
    if (!m_opcoes.Colunas.empty())
        AplicarColunas(grid, m_opcoes.Colunas);
}

void TAbaLayoutColare::Clicado(const QModelIndex &index) {
    auto *m = TDataSetTableModel::DoGrid(grid);
    if (!m || !m_lista || !m_lista->Active() || m_lista->IsEmpty() ||
        m->FieldName(index.column()).compare(m_opcoes.CampoMarca, Qt::CaseInsensitive) != 0)
        return;
    TDataSetUtils::MarcarDesmarcar(*m_lista, m_lista->FieldByName(m_opcoes.CampoMarca));
}

void ExecutarComAguardeColare(QWidget *pai, TDMColarePrincipal *sessao, bool exigeToken,
                              const QString &mensagem, const std::function<void()> &chamada,
                              const std::function<void()> &depois) {
    TfrmAguardeVista::Liberar();
    TfrmAguardeVista *aguarde = TfrmAguardeVista::Instance();
    aguarde->SetMensagem(QStringLiteral("Validando a representação e chave de acesso..."));
    aguarde->CentralizarSobre(pai);
    aguarde->show();
    QApplication::processEvents();
    try {
        const bool temRepresentacao = sessao && sessao->RepresentacaoSelecionada();
        QString erro;
        if (!temRepresentacao)
            erro = TRegrasTransmissao::kMsgSemRepresentacao;
        else if (exigeToken)
            erro = TRegrasTransmissao::ErroCredencial(true, sessao->TokenRepresentacaoSelecionada().Valor);
        if (!erro.isEmpty()) {
            TDialogsFactory::Error(erro);
        } else {
            QApplication::processEvents();
            aguarde->SetMensagem(mensagem);
            aguarde->repaint();
            chamada();
        }
    } catch (...) {
        TfrmAguardeVista::Liberar();
        depois();
        throw;
    }
    TfrmAguardeVista::Liberar();
    depois();
}

std::vector<TColunaGrade> ColunasMembroColare(TMembroColare m, const QString &campoMarca,
                                              const QString &tituloMarca) {
    std::vector<TColunaGrade> c;
    if (m == TMembroColare::Retificacao)
        return c;
    if (m == TMembroColare::RecDespCovid19) {
        c = {{QStringLiteral("ENVIAR"), {}},
             {QStringLiteral("ID"), QStringLiteral("Chave Quva")},
             {QStringLiteral("DATAENVIO"), QStringLiteral("Data de Envio")},
             {QStringLiteral("MES"), QStringLiteral("Mês Ref. Envio")},
             {QStringLiteral("ANO"), QStringLiteral("Ano Ref. Envio")},
             {QStringLiteral("IDCOLARE"), QStringLiteral("Chave Colare")},
             {QStringLiteral("RECIBO_ENVIO"), QStringLiteral("Recibo do Envio")}};
    } else {
        for (int i = 0; i < kQtdLayoutsTransmissao; ++i)
            if (TDMTransmitirColare::MembroDe(static_cast<TLayoutTransmissao>(i)) == m)
                c = TFrmTransmitirColare::ColunasDe(static_cast<TLayoutTransmissao>(i));
    }
    if (!c.empty() && c.front().Campo == QLatin1String("ENVIAR")) {
        c.front().Campo = campoMarca;
        c.front().Titulo = tituloMarca;
    }
    return c;
}
