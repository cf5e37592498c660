#pragma once
// What a base keeps while it reads a file of an older version: named converters, run after the
// whole read (post-read converters) or after a table's block (post-table converters), and the
// translators of record numbers of the old base to the new ones.

#include "foundation/core/objetinterfacable.h"
#include "foundation/errors/erreur.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

namespace zv {

struct TClasse;
using TClassXiCS = const TClasse*;

class IConvertisseurPostLecture : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{9C2E4A71-5B3D-4F86-A0E7-1D6C8B4F2A95}");
    virtual Ref<IErreur> ExecuterPostLecture() = 0;
};

class IConvertisseurPostTable : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{3F7B1C92-8E4A-4D05-B6C1-7A9E2D5F0C38}");
    virtual Ref<IErreur> ExecuterPostTable(TClassXiCS AClasse) = 0;
};

class ITranslateurCardinal : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{B1D4F6A8-2C3E-4957-8A0B-5E7C9D1F3A62}");
    // A value already translated raises EListError "Doublons non autorisés".
    virtual void AjouterTranslation(uint32_t AAncienneValeur, uint32_t ANouvelleValeur) = 0;
    // 0 for 0 and for an unknown value.
    virtual uint32_t Translater(uint32_t AAncienneValeur) = 0;
};

class TTranslateurCardinal : public TImplemente<TObjetInterfacable, ITranslateurCardinal> {
    ZV_CLASSE(TTranslateurCardinal, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TTranslateurCardinal() : TImplemente(true) {}

    void AjouterTranslation(uint32_t AAncienneValeur, uint32_t ANouvelleValeur) override;
    uint32_t Translater(uint32_t AAncienneValeur) override;

private:
    QHash<uint32_t, uint32_t> FTranslations;
};

class TDictionnaireConvertisseurs {
public:
    // Under ANom unless the name is taken (the first stays); a post-read converter also joins
    // the post-read list.
    void AjouterConvertisseur(const QString& ANom, IInterface* AConvertisseur);
    // The same; a post-table converter also joins the list of each class of AExecuterApres.
    void AjouterConvertisseurPostTable(const QString& ANom, IInterface* ATranslateur, const QList<TClassXiCS>& AExecuterApres);
    void AjouterTranslateurCardinal(const QString& ANom);
    // Through the translator named ANom; nothing (0) without one.
    void AjouterTranslation(const QString& ANom, uint32_t AAncienneValeur, uint32_t ANouvelleValeur);
    uint32_t Translater(const QString& ANom, uint32_t AAncienneValeur) const;
    Ref<IInterface> Get(const QString& ANom) const { return FConvertisseurs.value(ANom); }
    bool ContainsKey(const QString& ANom) const { return FConvertisseurs.contains(ANom); }
    void Supprimer(const QString& ANom) { FConvertisseurs.remove(ANom); }

    // Each post-read converter still present, in order; their errors under
    // "---------------------------------------\r\nCONVERTISSEURS TraiterPostLecture".
    void TraiterPostLecture(Ref<IErreur>& AErreur);
    // The converters of AXiClass, in order, their errors under "Erreurs"; an exception is ignored
    // unless the debug option is on.
    void TraiterPostTable(TClassXiCS AXiClass, Ref<IErreur>& AErreur);

private:
    QHash<QString, Ref<IInterface>> FConvertisseurs;
    QList<QString> FPostLecture;
    QHash<TClassXiCS, QList<Ref<IConvertisseurPostTable>>> FPostTable;
};

} // namespace zv
