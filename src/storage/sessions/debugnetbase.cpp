#include "storage/sessions/debugnetbase.h"

#include "foundation/process/lignedecommande.h"
#include "foundation/process/messagesimple.h"

#include <QtCore/QFile>

namespace zv {

QString TDebugNetBase::TexteResultat(IResultat* AResultat) {
    QString texte = AResultat->GetMessage();
    const TypeTableauResultats sousResultats = AResultat->GetResultats();
    if (!sousResultats.isEmpty()) {
        texte += QStringLiteral("\r\n\r\nDétail :\r\n");
        for (const Ref<IResultat>& r : sousResultats)
            texte += QStringLiteral("\r\n") + r->GetMessage();
    }
    return texte;
}

void TDebugNetBase::SignalerErreur(IResultat* AResultat) {
    if (!AResultat || (AResultat->GetMessage().isEmpty() && AResultat->NombreResultats() == 0))
        return;
    FDerniereErreur = TexteResultat(AResultat);
    if (FAfficherMessage)
        MessageSimpleAvecTitre(FDerniereErreur, QStringLiteral("Erreur Base de données"));
    QString journal;
    if (TLigneDeCommande::ValeurParam(QStringLiteral("logerreurbase"), journal) && !journal.isEmpty()) {
        QFile f(journal);
        if (f.open(QIODevice::WriteOnly | QIODevice::Append))
            f.write(FDerniereErreur.toUtf8());
    }
}

void TDebugNetBase::GetDerniereErreur(QString& ATexte) {
    ATexte = FDerniereErreur;
    FDerniereErreur.clear();
}

} // namespace zv
