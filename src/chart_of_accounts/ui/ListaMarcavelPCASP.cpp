/*
 * Lets the option-panel rules fill a QListWidget with captions and read back which rows are
 * ticked. Aceita has to be asked first, since the other two methods use the cast widget without
 * testing it.
 */
#include "chart_of_accounts/ui/ListaMarcavelPCASP.h"

#include "chart_of_accounts/PainelOpcoesPCASP.h"

#include <QListWidget>

namespace {
class TAdaptadorListaMarcavel : public IAdaptadorOpcoesPCASP {
public:
    bool Aceita(QObject *c) const override { return qobject_cast<QListWidget *>(c) != nullptr; }
    void Preencher(QObject *c, const QStringList &legendas) override {
        auto *lista = qobject_cast<QListWidget *>(c);
        lista->clear();
        for (const QString &l : legendas) {
            auto *item = new QListWidgetItem(l, lista);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // A list item shows a check box only once it has a check state.
            item->setCheckState(Qt::Unchecked);
        }
    }
    QList<int> Marcados(QObject *c) const override {
        auto *lista = qobject_cast<QListWidget *>(c);
        QList<int> r;
        // Rows 0 and 2 ticked give {0, 2}, in row order.
        for (int i = 0; i < lista->count(); ++i)
            if (lista->item(i)->checkState() == Qt::Checked)
                r << i;
        return r;
    }
};
} // namespace

void RegistrarListaMarcavelPCASP() {
    RegistrarAdaptadorOpcoesPCASP(std::make_shared<TAdaptadorListaMarcavel>());
}
