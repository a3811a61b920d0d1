#pragma once
// Base of the register windows: a title, a read-only grid over the register's dataset, a panel of
// inputs bound by field name, and the buttons "&Inserir", "&Alterar", "&Excluir", "Im&primir",
// "&Confirmar", "Cancela&r" and "Sair (Esc)". Browse mode disables the inputs and leaves the
// navigation on; edit mode is the mirror. Enter and the down arrow move to the next input, the up
// arrow to the previous one. The derived window supplies the data module's actions.
#include "foundation/data/ClientDataSet.h"
#include "foundation/ui/FrmBaseZUVGO.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QSet>
#include <QToolButton>
#include <functional>

class QHBoxLayout;

class TFrmRegistro : public TFrmBaseZUVGO {
    Q_OBJECT
public:
    TFrmRegistro(const QString &titulo, QWidget *parent = nullptr);

    QLabel *lblTitulo;
    QTableView *grdRegistros;
    QWidget *pnlCampos;
    QPushButton *btnIncluir, *btnAlterar, *btnExcluir, *btnImprimir, *btnConfirmar, *btnCancelar, *btnSair;

    // The input of a field (nullptr when the window has none).
    QWidget *Campo(const QString &nome) const { return m_campos.value(nome.toUpper()); }
    bool EmEdicao() const;

protected:
    // Binds the grid to `ds` with these columns (field, title) and shows the current row.
    void LigarDados(TClientDataSet *ds, const QList<QPair<QString, QString>> &colunas);
    QLineEdit *AdicionarEdit(const QString &campo, const QString &rotulo, int largura = 0);
    // Several inputs side by side under one caption (field, width): the executing unit's power,
    // organ and unit.
    QList<QLineEdit *> AdicionarEdits(const QString &rotulo, const QList<QPair<QString, int>> &campos);
    // An amount's input: it shows the value as "1.234,56" and takes it typed so or as "1234,56".
    QLineEdit *AdicionarValor(const QString &campo, const QString &rotulo);
    // A drop-down of "NN - text" items storing the two-digit code.
    QComboBox *AdicionarCombo(const QString &campo, const QString &rotulo, const QStringList &itens);
    // Field values into the inputs, and the inputs into the row being edited.
    void MostrarRegistro();
    // Column widths after the data changed (values, titles; long texts elided with a tooltip).
    void AjustarColunas();
    void OrdenarColunas();
    // False, with a message naming the field's caption, when an input holds a value its field
    // cannot take (the focus is then on that input).
    bool GravarCampos();
    void MostrarSaldos();
    // Browse or edit mode.
    void ModoNavegacao();
    void ModoEdicao();
    // Focus on a field's input.
    void Focar(const QString &campo);
    // Leaving an input in edit mode; returns false to keep the focus there.
    virtual bool SaidaCampo(const QString &campo) {
        Q_UNUSED(campo);
        return true;
    }
    static QStringList Meses();
    // The side panel "Saldos": the current row's amounts under their titles.
    void AdicionarSaldos(const QList<QPair<QString, QString>> &valores);
    // A pick-list button, usable in edit mode only.
    QToolButton *AdicionarPesquisa(const QString &nome, const QString &dica, std::function<void()> acao);
    // Sets a field's input text (a pick list's choice).
    void DefinirTexto(const QString &campo, const QString &texto);

    virtual void Inserir() = 0;
    virtual void Alterar() = 0;
    virtual void Confirmar() = 0;
    virtual void Cancelar() = 0;
    virtual void Excluir() = 0;
    virtual void Imprimir() {}
    // Runs a handler's work; an error it raises becomes a message box.
    static void Protegido(const std::function<void()> &acao);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    QPointer<TClientDataSet> m_ds;

private:
    // An input under its caption, in the next cell of the inputs' grid; the caption names its input.
    void Adicionar(const QString &campo, const QString &rotulo, QWidget *w);
    void Registrar(const QString &campo, const QString &rotulo, QWidget *w);
    // The next cell of the inputs' grid: the caption, naming `nomeada`, beside `conteudo`.
    void Celula(const QString &rotulo, QWidget *conteudo, QWidget *nomeada);
    QLineEdit *NovoEdit(int largura);
    int m_celulas = 0;
    QHash<QString, QWidget *> m_campos;
    QHash<QString, QString> m_rotulos; // captions by field, without a trailing ':'
    QSet<QString> m_valores;            // the amounts' fields
    QList<QPair<QString, QString>> m_colunas; // the grid's columns (field, title) in order
    QList<QWidget *> m_ordem;
    QList<QToolButton *> m_pesquisas;
    QList<QPair<QString, QLabel *>> m_saldos;
    QHBoxLayout *m_layPesquisas = nullptr;
    QGridLayout *m_grade;
    bool m_saindo = false;
};
