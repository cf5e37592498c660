#include "model/documents/netparametresetablissemententete.h"

#include "foundation/serialisation/flux.h"
#include "model/documents/logobitmap.h"
#include "model/documents/interfacesentetes.h"
#include "stored/tables/declarationnetxi.h"
#include "records/formatters/binaryformatter.h"
#include "storage/errors/exceptionsnet.h"
#include "storage/sessions/netbasetrans.h"

namespace zv {

namespace netparametresetablissemententete {

[[noreturn]] void RefuserBlocEtab() {
    throw EExceptionLectureFichier(QStringLiteral("Paramètres ETAB : fin de bloc inattendue (décalage ?)"));
}

// Each read either fills its value or stops the reading.
void Verifier(int32_t AResultat) {
    if (AResultat < 0)
        RefuserBlocEtab();
}

} // namespace netparametresetablissemententete

TConvertisseurParametreEnteteAvant10::TConvertisseurParametreEnteteAvant10(TXiEntete* AXi, TBaseXi* ABaseXi)
    : TImplemente(true), FXi(AXi), FBaseXi(ABaseXi) {}

void TConvertisseurParametreEnteteAvant10::ConserverEntete(const TypeNetEnteteCP& AEntete) {
    FEntete = AEntete;
    if (!AEntete.Logo.empty())
        BitmapVersJpeg(AEntete.Logo, FEntete.Logo);
}

Ref<IErreur> TConvertisseurParametreEnteteAvant10::ExecuterPostLecture() {
    const uint32_t numero = FXi ? FXi->NumeroEntetePrincipal() : 0;
    const TypeEnteteCP* principal = numero ? FXi->ArticleDeNumero(numero, cAbsentNil) : nullptr;
    if (!principal)
        return nullptr;
    TypeEnteteCP entete = *principal;
    // The principal letterhead keeps its name and origin.
    const QString libelle = entete.Libelle;
    const TypeOrigineCreationEntete origine = entete.OrigineCreation;
    CopierEntete(FEntete, entete);
    entete.Libelle = libelle;
    entete.OrigineCreation = origine;
    ModifierEnteteSurModele(FXi, FBaseXi, numero, entete);
    return nullptr;
}

TNetParametresEtablissementEntete::TNetParametresEtablissementEntete(
    TNetBaseTrans* ABase, TConvertisseurParametreEnteteAvant10* AConvertisseur)
    : TNetParametresBaseZV(ABase, nullptr, QStringLiteral("ETAB")), FConvertisseur(AConvertisseur) {}

void TNetParametresEtablissementEntete::Lire(TBinaryFormatter& AFormateur) {
    using netparametresetablissemententete::Verifier;
    TNetParametresBase::Lire(AFormateur);
    TypeNetEnteteCP entete;
    try {
        int32_t longueur = 0;
        Verifier(AFormateur.LireInteger(longueur));
        TStream* flux = AFormateur.GetFlux();
        if (longueur < 0 || int64_t(longueur) > flux->GetSize() - flux->GetPosition())
            netparametresetablissemententete::RefuserBlocEtab();
        entete.Logo.resize(size_t(longueur));
        if (longueur > 0)
            Verifier(AFormateur.LireOctets(entete.Logo.data(), longueur));
        Verifier(AFormateur.LireBooleen(entete.AfficherLeLogo));
        Verifier(AFormateur.LireCardinal(entete.TailleR));
        Verifier(AFormateur.LireCardinal(entete.TailleB));
        Verifier(AFormateur.LireBooleen(entete.AfficherLeTexte));
        Verifier(AFormateur.LireBooleen(entete.Proportions));
        Verifier(AFormateur.LireBooleen(entete.AffichageADroite));
        Verifier(AFormateur.LireBooleen(entete.AffichageCadre));
        int32_t alignement = 0;
        Verifier(AFormateur.LireInteger(alignement));
        entete.AlignementTexte = alignement >= 0 && alignement <= int32_t(TypeAlignementTexte::at_Droit)
                                     ? TypeAlignementTexte(alignement)
                                     : TypeAlignementTexte::at_Gauche;
        for (size_t i = 0; i < 5; ++i) {
            Verifier(AFormateur.LireChaine(entete.Texte[i]));
            Verifier(AFormateur.LireBooleen(entete.AutorisationTexte[i]));
            // Lines 3 to 5 carry a font name that no header keeps.
            QString police;
            Verifier(AFormateur.LireChaine(police));
            if (i < entete.Police.size())
                entete.Police[i] = police;
            Verifier(AFormateur.LireWord(entete.Height[i]));
            Verifier(AFormateur.LireWord(entete.Style[i]));
            Verifier(AFormateur.LireInteger(entete.Couleur[i]));
        }
    } catch (const EStreamError&) {
        netparametresetablissemententete::RefuserBlocEtab();
    }
    FEntete = std::move(entete);
    if (FConvertisseur && VersionInferieureA(10, 0, 0))
        FConvertisseur->ConserverEntete(FEntete);
}

std::unique_ptr<TNetParametresEtablissementEntete> CreerNetParametresEtablissementEntete(TNetBaseTrans* ABase,
                                                                                         TXiEntete* AXi) {
    Ref<TConvertisseurParametreEnteteAvant10> convertisseur;
    TDictionnaireConvertisseurs* convertisseurs = ABase ? ABase->Convertisseurs() : nullptr;
    if (convertisseurs && AXi && TypeVersion::Create(ABase->VersionFichier(), 3) < TypeVersion::Create({10, 0, 0})) {
        convertisseur = Creer<TConvertisseurParametreEnteteAvant10>(AXi, BaseXiDe(ABase));
        convertisseurs->AjouterConvertisseur(QStringLiteral("ConvertionParametreEnteteAvant10_0_0"),
                                             static_cast<IConvertisseurPostLecture*>(convertisseur.get()));
    }
    return std::make_unique<TNetParametresEtablissementEntete>(ABase, convertisseur.get());
}

} // namespace zv
