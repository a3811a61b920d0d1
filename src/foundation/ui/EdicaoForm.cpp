/*
 * Switches a whole window between browse and edit mode, and the inputs of one panel between
 * editable and read-only. The two mode functions share ModoEdicao, which walks every descendant of
 * the window, sorts it into input or button, and treats buttons by object name. TAtivaDesativa is
 * independent of that: it looks one level deep and pays no attention to tags, names or buttons.
 */
#include "foundation/ui/EdicaoForm.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QTextEdit>

namespace {

// Entries must be in lower case, because ModoEdicao lowers the object name before looking it up. A
// button found in neither set keeps its state in both modes.
const QSet<QString> kNavegacao = {QStringLiteral("btnincluir"),   QStringLiteral("btninserir"),
                                  QStringLiteral("btnalterar"),   QStringLiteral("btnexcluir"),
                                  QStringLiteral("btnimprimir"),  QStringLiteral("btnpesquisar"),
                                  QStringLiteral("btnlocalizar"), QStringLiteral("btnsair")};
const QSet<QString> kEdicao = {QStringLiteral("btnok"), QStringLiteral("btnconfirmar"),
                               QStringLiteral("btncancel"), QStringLiteral("btncancelar")};

bool EhEntrada(QWidget *w) {
    return qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) ||
           qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w) ||
           qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QCheckBox *>(w);
}

// Without this test a combo box tagged 99 would stay enabled while the line edit inside it, which
// does not carry the tag, was disabled.
bool EntradaDeOutra(QWidget *w) {
    // The line edit inside a combo box or spin box follows its owner.
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<QComboBox *>(p) || qobject_cast<QAbstractSpinBox *>(p))
            return true;
    return false;
}

void ModoEdicao(QWidget *form, bool editar) {
    if (!form)
        return;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        if (EhEntrada(w) && !EntradaDeOutra(w)) {
            // A control without the property reads as 0 here, so untagged inputs follow the mode.
            if (w->property("Tag").toInt() == TagSempreEditavel)
                continue;
            w->setEnabled(editar);
            if (auto *m = qobject_cast<QPlainTextEdit *>(w))
                m->setReadOnly(!editar);
            else if (auto *t = qobject_cast<QTextEdit *>(w))
                t->setReadOnly(!editar);
            // Disabled inputs take the platform's grey; enabled ones the window colour.
            w->setBackgroundRole(editar ? QPalette::Base : QPalette::Window);
            // Inputs stop here, before the button test: a check box is also a QAbstractButton, and
            // it must follow the mode whatever its name.
            continue;
        }
        if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            const QString n = b->objectName().toLower();
            if (kNavegacao.contains(n))
                b->setEnabled(!editar);
            else if (kEdicao.contains(n))
                b->setEnabled(editar);
        }
    }
}

} // namespace

void DesabilitaEdicaoForm(QWidget *form) {
    ModoEdicao(form, false);
}

void HabilitaEdicaoForm(QWidget *form) {
    ModoEdicao(form, true);
}

void TAtivaDesativa::AtivarDesativar(QWidget *componente, bool ativar) {
    if (!componente)
        return;
    // Inputs inside a nested panel or group box are not reached; such a container needs a call of
    // its own. Date edits are handled as spin boxes, their base class.
    for (QWidget *w : componente->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->setReadOnly(!ativar);
        else if (auto *m = qobject_cast<QPlainTextEdit *>(w))
            m->setReadOnly(!ativar);
        else if (auto *t = qobject_cast<QTextEdit *>(w))
            t->setReadOnly(!ativar);
        else if (auto *s = qobject_cast<QAbstractSpinBox *>(w))
            s->setReadOnly(!ativar);
        else if (qobject_cast<QComboBox *>(w) || qobject_cast<QCheckBox *>(w))
            w->setEnabled(ativar);
    }
}
