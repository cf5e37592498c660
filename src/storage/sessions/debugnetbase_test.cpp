#include "storage/sessions/debugnetbase.h"

#include "foundation/errors/erreur.h"
#include "foundation/process/lignedecommande.h"
#include "storage/sessions/contexteserialisation.h"
#include "storage/sessions/verifiables.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace zv {
namespace debugnetbase_test {

TEST(DebugNetBase, GardeLaDerniereErreurEtLaJournaliseSansSeparateur) {
    QTemporaryDir dossier;
    const QString journal = dossier.filePath(QStringLiteral("erreurs.log"));
    TLigneDeCommande::Initialiser({QStringLiteral("zorvane"), QStringLiteral("-logerreurbase"), journal});
    const Ref<IDebugNetBase> debug = Creer<TDebugNetBase>(false);
    const Ref<IErreur> erreur(Creer<TErreur>(QStringLiteral("Lecture")).get());
    erreur->AjouterResultat(Creer<TErreur>(QStringLiteral("table A")).get());
    erreur->AjouterResultat(Creer<TErreur>(QStringLiteral("table B")).get());
    debug->SignalerErreur(erreur.get());
    debug->SignalerErreur(Creer<TErreur>(QStringLiteral("Écriture")).get());
    // Empty results change nothing.
    debug->SignalerErreur(nullptr);
    debug->SignalerErreur(Creer<TResultat>().get());
    QString texte;
    debug->GetDerniereErreur(texte);
    EXPECT_EQ(texte, QStringLiteral("Écriture"));
    debug->GetDerniereErreur(texte);
    EXPECT_TRUE(texte.isEmpty());
    QFile f(journal);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QStringLiteral("Lecture\r\n\r\nDétail :\r\n\r\ntable A\r\ntable BÉcriture").toUtf8());
    TLigneDeCommande::Initialiser({});
}

TEST(ContexteSerialisation, ObjetsEtInterfacesParNom) {
    const Ref<TContexteSerialisation> contexte = Creer<TContexteSerialisation>();
    TStockageVerifiablesParThread objet(nullptr);
    contexte->SetObjetNomme(QStringLiteral("BaseXi"), &objet);
    EXPECT_EQ(contexte->GetObjetNomme(QStringLiteral("BaseXi")), &objet);
    contexte->SetObjetNomme(QStringLiteral("BaseXi"), nullptr);
    EXPECT_EQ(contexte->GetObjetNomme(QStringLiteral("BaseXi")), nullptr);
    const Ref<IErreur> erreur(Creer<TErreur>(QStringLiteral("e")).get());
    contexte->SetInterfaceNommee(QStringLiteral("E"), erreur.get());
    Ref<IInterface> lue;
    contexte->GetInterfaceNommee(QStringLiteral("E"), lue);
    EXPECT_EQ(lue.get(), static_cast<IInterface*>(erreur.get()));
    contexte->SetInterfaceNommee(QStringLiteral("E"), nullptr);
    contexte->GetInterfaceNommee(QStringLiteral("E"), lue);
    EXPECT_FALSE(lue);
}

} // namespace debugnetbase_test
} // namespace zv
