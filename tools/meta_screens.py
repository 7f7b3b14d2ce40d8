#!/usr/bin/env python3
"""Writes the menu's meta-game popups as templates under assets/prefabs/ (shop, offers, lucky wheel,
daily gift, daily reward, skins, skin unlock, receive-item and the small reward popups) from the shop
and skin tables, so the 28 shop entries and the five skins stay in step with their tables. The files
are formatted like the rest of the authored data. Usage: tools/meta_screens.py"""
import json
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PREFABS = os.path.join(ROOT, "assets", "prefabs")

PANEL = "#2B3A67"
CARD = "#3C4F8A"
CARD_DARK = "#1B2340"
GOLD = "#FFD34D"
PALE = "#BFD7FF"
WHITE = "#FFFFFF"
GREEN = "#3BAE46"
RED = "#E0483E"
PURPLE = "#8E5BD6"
ORANGE = "#F28C28"
TEAL = "#2FA89A"

ICONS = {
    "Life": "ui/icon_life", "Coin": "ui/icon_coin", "Gem": "ui/icon_gem", "Ad": "ui/icon_ad",
    "InfinityBullet": "ui/icon_infinityBullet", "Heal": "ui/icon_heal", "Shield": "ui/icon_shield",
    "Bomb": "ui/icon_bomb", "InfinityLife": "ui/icon_infinityLife", "Booster": "ui/icon_booster",
    "Skin": "ui/icon_skin", "BlockAd": "ui/icon_blockAd", "Bullet": "ui/icon_bullet", "Star": "ui/icon_star",
    "Magnet": "ui/icon_magnet", "Speed": "ui/icon_speed", "Drone": "ui/icon_drone",
    "GoldenTicket": "ui/icon_goldenTicket",
}
# The sprites a gift, day or wheel view picks by reward kind.
VIEW_SPRITES = {
    "coin": ICONS["Coin"], "gem": ICONS["Gem"], "life": ICONS["Life"], "infinityLife": ICONS["InfinityLife"],
    "shield": ICONS["Shield"], "bomb": ICONS["Bomb"], "heal": ICONS["Heal"], "bullet": ICONS["InfinityBullet"],
}


def rect(x=0, y=0, w=100, h=100, stretch=False):
    if stretch:
        return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0],
                "sizeDelta": [0, 0]}
    return {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "anchoredPosition": [x, y],
            "sizeDelta": [w, h]}


def node(id_, name, components, children=None, active=True, **members):
    o = {"id": id_, "name": name, "components": components}
    o.update(members)
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    return o


def text(id_, value, x, y, w, h, size, color=WHITE, align="MiddleCenter", active=True):
    return node(id_, id_, [rect(x, y, w, h), {"type": "Text", "text": value, "fontSize": size, "alignment": align,
                                              "color": color, "raycastTarget": False}], active=active)


def image(id_, x, y, w, h, color=WHITE, sprite=None, children=None, active=True, rotation=None, **extra):
    comp = {"type": "Image", "color": color}
    if sprite:
        comp["sprite"] = sprite
    comp.update(extra)
    members = {"rotation": rotation} if rotation is not None else {}
    return node(id_, id_, [rect(x, y, w, h), comp], children, active=active, **members)


def button(id_, x, y, w, h, color, label=None, size=44, children=None, active=True, name=None):
    kids = []
    if label is not None:
        kids.append(node(id_ + "Label", "Label", [rect(stretch=True), {
            "type": "Text", "text": label, "fontSize": size, "alignment": "MiddleCenter", "color": WHITE,
            "raycastTarget": False}]))
    kids += children or []
    b = {"type": "Button"}
    if name:
        b["buttonName"] = name
    return node(id_, id_, [rect(x, y, w, h), {"type": "Image", "color": color}, b], kids, active=active)


def close_button(id_, x, y, name=None):
    return button(id_, x, y, 90, 90, RED, "X", 52, name=name)


def popup(id_, cls, fields, panel_w, panel_h, panel_children, display="Zoom", extra_children=None):
    comp = {"type": cls, "displayType": display}
    comp.update(fields)
    return node(id_, cls, [rect(stretch=True), {"type": "Canvas", "overrideSorting": True, "sortingOrder": 10},
                           {"type": "CanvasGroup"}, comp],
                [node(id_ + "Blocker", "Blocker", [rect(stretch=True),
                                                   {"type": "OutsideClickBlocker", "color": "#000000A0"}]),
                 node(id_ + "Panel", "Panel", [rect(0, 0, panel_w, panel_h), {"type": "Image", "color": PANEL}],
                      panel_children)] + (extra_children or []),
                active=False, layer="UI")


def load_table(name):
    with open(os.path.join(ROOT, "assets", "tables", name + ".json"), encoding="utf-8") as f:
        return json.load(f)


SHOP = {row["purchaseInfo"]["id"]: row for row in load_table("ShopData")["shopItemsAndroid"]}
SKINS = load_table("SkinData")["skinList"]
TABS = [
    ("boost", "BOOSTERS", ["BitOfLives", "StashOfLives", "HoardOfLives", "UnboundedLives", "InfinityBullet", "Heal",
                           "Bomb", "Shield"]),
    ("coin", "COINS", ["PurseOfCoins", "PouchOfCoins", "CaseOfCoins"]),
    ("gem", "GEMS", ["BitOfGem", "HandfulOfGem", "BoxOfGem", "SackOfGem", "TrunkOfGem", "VaultOfGem"]),
    ("pack", "PACKS", ["DailyPack", "RookiePack", "ApprenticePack", "AdventurerPack", "ExpertPack", "DailyDeal"]),
    ("special", "SPECIAL", ["StarterPack", "SpecialOffer", "BlockAd", "GoldenTicket", "PiggyBank"]),
]
OFFERS = ("StarterPack", "SpecialOffer")
# Entries that lead to a popup of their own instead of being taken here.
LINKS = {"GoldenTicket": "OPEN", "PiggyBank": "OPEN"}


def shop_entry(shop_id, x, y, w=400, h=330, prefix=""):
    """One entry: name, a line per reward kind of its row, the price markers and the buy button."""
    row = SHOP[shop_id]
    p = prefix + shop_id
    kinds = []
    for reward in row["rewards"]:
        if reward["currency"] not in kinds:
            kinds.append(reward["currency"])
    lines = []
    for i, kind in enumerate(kinds[:6]):
        col, line = i % 2, i // 2
        lx = (-95 if col == 0 else 95) if len(kinds) > 1 else 0
        line_id = p + "Line" + kind
        lines.append(node(line_id, "Reward" + kind,
                          [rect(lx, 70 - line * 62, 180, 58),
                           {"type": "RewardItemInShop", "rewardType": kind, "icon": line_id + "Icon",
                            "value": line_id + "Value", "shopBoostSprite": "BoostData"}],
                          [image(line_id + "Icon", -58, 0, 54, 54, sprite=ICONS[kind]),
                           text(line_id + "Value", "", 30, 0, 120, 56, 32, GOLD, "MiddleLeft")]))
    fields = {"itemId": shop_id, "itemName": p + "Name", "itemPrice": p + "Price", "coinPrice": p + "CoinMark",
              "gemPrice": p + "GemMark", "adPrice": p + "AdMark", "buyButton": p + "Buy",
              "listReward": [p + "Line" + k for k in kinds[:6]]}
    children = [image(p + "Bg", 0, 0, w, h, CARD),
                text(p + "Name", row["purchaseInfo"]["name"], 0, h / 2 - 38, w - 20, 56, 36, WHITE)]
    children += lines
    if not kinds:
        children.append(image(p + "Picture", 0, 20, 120, 120, sprite=ICONS.get(shop_id, ICONS["Coin"])))
    if shop_id in OFFERS:
        fields["timeLeft"] = p + "TimeLeft"
        children.append(text(p + "TimeLeft", "", 0, -h / 2 + 120, w - 20, 40, 26, "#FFB74D"))
    price = "" if shop_id not in LINKS else LINKS[shop_id]
    children.append(button(p + "Buy", 0, -h / 2 + 55, w - 100, 80, GREEN, None, children=[
        image(p + "CoinMark", -95, 0, 50, 50, sprite=ICONS["Coin"], active=False),
        image(p + "GemMark", -95, 0, 50, 50, sprite=ICONS["Gem"], active=False),
        image(p + "AdMark", -95, 0, 50, 50, sprite=ICONS["Ad"], active=False),
        text(p + "Price", price, 25, 0, 200, 70, 38, WHITE)]))
    if shop_id in LINKS:
        fields["OtherFunction"] = True
    entry = node(p, shop_id, [rect(x, y, w, h), dict({"type": "ShopItem"}, **fields)], children)
    return entry


def shop():
    tabs = []
    containers = []
    toggles = []
    for i, (key, label, ids) in enumerate(TABS):
        tab_id = key + "Tab"
        cols = 4
        entries = []
        for j, shop_id in enumerate(ids):
            col, line = j % cols, j // cols
            count_in_row = min(cols, len(ids) - line * cols)
            x = (col - (count_in_row - 1) / 2) * 420
            y = 110 - line * 360
            entries.append(shop_entry(shop_id, x, y))
        containers.append(node(tab_id + "Entries", label.title() + "Entries", [rect(0, -40, 1700, 760)], entries,
                               active=False))
        toggles.append(node(tab_id, label.title() + "Tab",
                            [rect(-680 + i * 340, 335, 320, 80), {"type": "Image", "color": CARD_DARK},
                             {"type": "Toggle", "group": "shopTabs", "graphic": tab_id + "On"},
                             {"type": "ShopTabContainer", "container": tab_id + "Entries",
                              "listItem": list(ids)}],
                            [image(tab_id + "On", 0, 0, 320, 80, ORANGE),
                             text(tab_id + "Label", label, 0, 0, 300, 70, 36, WHITE)]))
    panel = [text("shopTitle", "SHOP", 0, 430, 800, 90, 68, GOLD),
             node("shopTabs", "Tabs", [rect(0, 335, 1700, 80), {"type": "ToggleGroup"}])] + toggles + containers + [
        button("shopRate", -780, 430, 150, 70, TEAL, "RATE", 34),
        close_button("shopClose", 830, 430, "ShopClose")]
    fields = {"closeButton": "shopClose"}
    for key, _, _ in TABS:
        fields[key + "ShopTab"] = key + "Tab"
    return popup("shop", "PopupShop", fields, 1760, 980, panel)


def offer(id_, shop_id, title, name):
    entry = shop_entry(shop_id, 0, -40, 560, 420, prefix="offer")
    panel = [text(id_ + "Title", title, 0, 320, 900, 100, 72, GOLD),
             text(id_ + "EndsIn", "ENDS IN", -80, 220, 300, 60, 40, PALE),
             text(id_ + "TimeLeft", "", 120, 220, 260, 60, 44, "#FFB74D"),
             entry, close_button(id_ + "Close", 460, 340, name)]
    return popup(id_, "PopupSpecialOffer", {"closeButton": id_ + "Close", "shopItem": "offer" + shop_id,
                                            "timeLeft": id_ + "TimeLeft"}, 1000, 780, panel)


def wheel():
    import math
    slots = []
    for i in range(8):
        angle = math.radians(90 - 45 * i)
        x, y = round(225 * math.cos(angle), 1), round(225 * math.sin(angle), 1)
        slots.append(node("slot%d" % i, "Slot%d" % i,
                          [rect(x, y, 150, 150), dict({"type": "WheelItem", "img": "slot%dImg" % i,
                                                       "valueText": "slot%dValue" % i, "random": ICONS["Booster"],
                                                       "skin": ICONS["Skin"], "grayScale": "GrayScale"},
                                                      **VIEW_SPRITES)],
                          [image("slot%dImg" % i, 0, 20, 100, 100, sprite=ICONS["Coin"]),
                           text("slot%dValue" % i, "", 0, -55, 150, 44, 34, "#5A3A1A")],
                          rotation=-45 * i))
    dots = [image("wheelDot%d" % i, round(330 * math.cos(math.radians(22.5 + 45 * i)), 1),
                  round(330 * math.sin(math.radians(22.5 + 45 * i)), 1), 26, 26, GOLD, "ui/icon_coin")
            for i in range(8)]
    panel = [
        image("wheelRim", -300, -30, 700, 700, "#C0392B", "ui/icon_coin"),
        node("wheelLights", "Lights", [rect(-300, -30, 700, 700)], dots),
        node("wheelDisc", "Disc", [rect(-300, -30, 620, 620), {"type": "Image", "color": "#FFF3D6",
                                                               "sprite": "ui/icon_coin"}], slots),
        image("wheelHub", -300, -30, 110, 110, ORANGE, "ui/icon_coin"),
        image("wheelPointer", -300, 300, 80, 80, RED, "ui/icon_gem", rotation=180),
        text("wheelTitle", "LUCKY WHEEL", 300, 380, 700, 100, 68, GOLD),
        text("wheelCountDown", "Reset in: 00:00:00", 300, 280, 700, 60, 38, PALE),
        button("wheelFree", 300, 120, 460, 120, GREEN, "SPIN FREE", 52, name="WheelFree"),
        button("wheelAd", 300, 120, 460, 120, PURPLE, None, children=[
            image("wheelAdIcon", -120, 0, 70, 70, sprite=ICONS["Ad"]),
            text("wheelAdLabel", "SPIN", 40, 0, 260, 100, 52)], name="WheelAd"),
        button("wheelGem", 300, 120, 460, 120, TEAL, None, children=[
            text("wheelGemLabel", "SPIN", -70, 0, 200, 100, 52),
            image("wheelGemIcon", 70, 0, 60, 60, sprite=ICONS["Gem"]),
            text("wheelGemPrice", "", 150, 0, 100, 100, 48)], name="WheelGem"),
        button("wheelRefresh", 300, -60, 460, 100, ORANGE, None, children=[
            text("wheelRefreshLabel", "NEW WHEEL", -60, 0, 280, 90, 40),
            image("wheelRefreshIcon", 110, 0, 54, 54, sprite=ICONS["Gem"]),
            text("wheelRefreshPrice", "", 185, 0, 90, 90, 42)]),
        text("wheelHint", "Free, ad and gem spins each day", 300, -200, 700, 60, 32, PALE),
        close_button("wheelClose", 700, 420, "WheelClose"),
    ]
    fields = {"closeButton": "wheelClose", "refreshButton": "wheelRefresh", "freeButton": "wheelFree",
              "adButton": "wheelAd", "gemButton": "wheelGem", "spinTransform": "wheelDisc",
              "follow": "wheelLights", "countDownText": "wheelCountDown", "gemText": "wheelGemPrice",
              "refreshText": "wheelRefreshPrice", "wheelList": ["slot%d" % i for i in range(8)],
              "spinDuration": 4.3}
    return popup("wheel", "PopupLuckyWheel", fields, 1500, 960, panel)


def daily_gift():
    views, stars = [], []
    for i in range(5):
        x = -520 + i * 260
        views.append(node("gift%d" % i, "Gift%d" % (i + 1),
                          [rect(x, 40, 220, 240), dict({"type": "DailyGiftItem", "img": "gift%dImg" % i,
                                                        "valueText": "gift%dValue" % i, "grayScale": "GrayScale"},
                                                       **VIEW_SPRITES)],
                          [image("gift%dBg" % i, 0, 0, 220, 240, CARD),
                           image("gift%dImg" % i, 0, 25, 100, 100, sprite=ICONS["Coin"]),
                           text("gift%dValue" % i, "", 0, -75, 200, 56, 40, GOLD)]))
        stars.append(image("giftStar%d" % i, x, 215, 70, 70, sprite=ICONS["Star"], active=False))
    panel = [text("giftTitle", "DAILY GIFTS", 0, 330, 900, 100, 72, GOLD),
             text("giftHint", "Watch an ad to open the next gift", 0, 265, 900, 50, 32, PALE)] + views + stars + [
        image("giftBarBack", 0, -150, 1200, 44, CARD_DARK),
        image("giftBarFill", 0, -150, 1200, 44, GOLD, fillMethod="Horizontal", fillAmount=0),
        button("giftWatchAd", 0, -280, 460, 120, PURPLE, None, children=[
            image("giftWatchAdIcon", -140, 0, 70, 70, sprite=ICONS["Ad"]),
            text("giftWatchAdLabel", "OPEN GIFT", 40, 0, 320, 100, 50)], name="DailyGiftOpen"),
        close_button("giftClose", 700, 340, "DailyGiftClose")]
    fields = {"closeButton": "giftClose", "watchAdButton": "giftWatchAd", "progress": "giftBarFill",
              "itemList": ["gift%d" % i for i in range(5)], "stars": ["giftStar%d" % i for i in range(5)]}
    return popup("dailyGift", "PopupDailyGift", fields, 1500, 820, panel)


def daily_reward():
    views = []
    for i in range(7):
        if i < 6:
            x, y, w, h = -560 + (i % 3) * 290, 140 - (i // 3) * 300, 260, 270
        else:
            x, y, w, h = 400, -10, 420, 570
        d = "day%d" % i
        kids = [image(d + "Bg", 0, 0, w, h, CARD), text(d + "Day", "", 0, h / 2 - 35, w - 20, 56, 38, WHITE)]
        if i < 6:
            kids += [image(d + "Img", 0, 0, 100, 100, sprite=ICONS["Coin"]), text(d + "Value", "", 0, -85, w, 50, 38, GOLD)]
        else:
            kids += [image(d + "Img", 0, 30, 240, 240, sprite=ICONS["GoldenTicket"]),
                     text(d + "Value", "", 0, -150, w, 50, 38, GOLD),
                     text(d + "Prize", "BIG PRIZE", 0, -220, w, 60, 44, GOLD)]
        kids.append(image(d + "Claimed", w / 2 - 45, h / 2 - 45, 70, 70, GREEN, "ui/icon_coin", active=False,
                          children=[text(d + "Check", "OK", 0, 0, 70, 70, 30)]))
        views.append(node(d, "Day%d" % (i + 1), [rect(x, y, w, h), dict(
            {"type": "DailyRewardItem", "img": d + "Img", "bg": d + "Bg", "valueText": d + "Value",
             "dayText": d + "Day", "claimedObj": d + "Claimed", "random": ICONS["Booster"], "skin": ICONS["Skin"],
             "grayScale": "GrayScale"}, **VIEW_SPRITES)], kids))
    panel = [text("rewardTitle", "DAILY REWARD", 0, 390, 900, 100, 72, GOLD)] + views + [
        button("rewardClaim", -420, -380, 340, 110, GREEN, "CLAIM", 52, name="DailyRewardClaim"),
        button("rewardClaimAd", -40, -380, 360, 110, PURPLE, None, children=[
            image("rewardClaimAdIcon", -120, 0, 64, 64, sprite=ICONS["Ad"]),
            text("rewardClaimAdLabel", "CLAIM", 40, 0, 240, 100, 48)]),
        node("rewardCountDown", "CountDown", [rect(-270, -380, 700, 110), {
            "type": "Text", "text": "", "fontSize": 52, "alignment": "MiddleRight", "color": GOLD,
            "raycastTarget": False}], [text("rewardCountDownLabel", "NEXT REWARD IN", -170, 0, 380, 110, 40, PALE,
                                            "MiddleLeft")], active=False),
        close_button("rewardClose", 780, 420, "DailyRewardClose")]
    fields = {"closeButton": "rewardClose", "claimButton": "rewardClaim", "claimAdButton": "rewardClaimAd",
              "countDownText": "rewardCountDown", "dailyRewardList": ["day%d" % i for i in range(7)]}
    return popup("dailyReward", "PopupDailyReward", fields, 1700, 960, panel)


def skins():
    card = node("skinCard", "Card", [rect(0, 0, 250, 300), {
        "type": "Profile", "button": "skinCard", "lockObj": "skinCardLock", "bg": "skinCard",
        "characterNameText": "skinCardName", "character": "skinCardFigure", "grayScale": "GrayScale",
        "skeletonGrayScale": "GrayScale", "normalColor": WHITE, "lockColor": "#8C93A8"},
        {"type": "Image", "color": CARD}, {"type": "Button"}],
        [node("skinCardFigure", "Figure", [rect(0, -90, 10, 10), {"type": "SkeletonGraphic", "skeletonData": "pip",
                                                                 "animationName": "idle", "loop": True}],
              scale=[1.4, 1.4, 1]),
         text("skinCardName", "", 0, 115, 240, 56, 36),
         image("skinCardLock", 85, 115, 56, 56, RED, "ui/icon_coin", children=[
             text("skinCardLockLabel", "?", 0, 0, 56, 56, 36)])], active=False)
    panel = [
        text("skinsTitle", "SKINS", 0, 430, 800, 90, 68, GOLD),
        image("skinsStage", -450, 105, 520, 520, CARD_DARK),
        node("skinsPreview", "Preview", [rect(-450, -120, 10, 10), {
            "type": "SkeletonGraphic", "skeletonData": "pip", "animationName": "idle", "loop": True}],
             scale=[2.5, 2.5, 1]),
        image("skinsSelected", -450, 320, 300, 70, GREEN, children=[text("skinsSelectedLabel", "SELECTED", 0, 0, 300, 70,
                                                                         40)]),
        image("skinsLock", -450, 320, 300, 70, RED, children=[text("skinsLockLabel", "LOCKED", 0, 0, 300, 70, 40)]),
        text("skinsName", "", 250, 320, 800, 100, 72, WHITE),
        text("skinsDescription", "", 250, 220, 800, 90, 36, PALE),
        text("skinsWeaponLabel", "WEAPON", 150, 110, 240, 60, 34, PALE),
        image("skinsWeapon", 330, 110, 100, 100, sprite="ui/weapon_pip"),
        button("skinsSelect", 250, -20, 440, 110, GREEN, "SELECT", 52, name="SkinSelect"),
        button("skinsUnlockCoin", 250, -20, 440, 110, ORANGE, None, children=[
            image("skinsUnlockCoinIcon", -130, 0, 64, 64, sprite=ICONS["Coin"]),
            text("skinsCoinPrice", "", 40, 0, 260, 100, 52)], name="SkinUnlockCoin"),
        button("skinsUnlockGem", 250, -20, 440, 110, TEAL, None, children=[
            image("skinsUnlockGemIcon", -130, 0, 64, 64, sprite=ICONS["Gem"]),
            text("skinsGemPrice", "", 40, 0, 260, 100, 52)], name="SkinUnlockGem"),
        button("skinsUnlockAd", 250, -20, 440, 110, PURPLE, None, children=[
            image("skinsUnlockAdIcon", -130, 0, 64, 64, sprite=ICONS["Ad"]),
            text("skinsAdPrice", "", 40, 0, 260, 100, 52)], name="SkinUnlockAd"),
        node("skinsCards", "Cards", [rect(0, -320, 1660, 320), {"type": "HorizontalLayoutGroup", "spacing": 40,
                                                                "childAlignment": "MiddleCenter"}]),
        card,
        close_button("skinsBack", 830, 430, "SkinBack")]
    fields = {"backButton": "skinsBack", "selectButton": "skinsSelect", "unlockByCoinButton": "skinsUnlockCoin",
              "unlockByGemButton": "skinsUnlockGem", "unlockByAdButton": "skinsUnlockAd",
              "profileContainer": "skinsCards", "profileTemplate": "skinCard", "character": "skinsPreview",
              "weapon": "skinsWeapon", "characterNameText": "skinsName", "descriptionText": "skinsDescription",
              "gemValueText": "skinsGemPrice", "coinValueText": "skinsCoinPrice", "adValueText": "skinsAdPrice",
              "selectedObj": "skinsSelected", "lockObj": "skinsLock"}
    return popup("skins", "PopupCharacterProfile", fields, 1760, 980, panel)


def unlock_skin():
    panel = [text("unlockTitle", "UNLOCK SKIN", 0, 280, 800, 100, 68, GOLD),
             image("unlockStage", 0, 20, 360, 360, CARD_DARK),
             node("unlockPreview", "Preview", [rect(0, -130, 10, 10), {
                 "type": "SkeletonGraphic", "skeletonData": "pip", "animationName": "idle", "loop": True}],
                  scale=[2.2, 2.2, 1]),
             text("unlockName", "", 0, -200, 600, 70, 52),
             button("unlockButton", 0, -290, 400, 100, GREEN, "UNLOCK", 52, name="SkinUnlockConfirm"),
             close_button("unlockClose", 400, 300)]
    return popup("unlockSkin", "PopupUnlockSkin", {"character": "unlockPreview", "closeButton": "unlockClose",
                                                  "unlockButton": "unlockButton",
                                                  "characterNameText": "unlockName"}, 900, 720, panel)


def receive_item():
    cells = []
    for i in range(5):
        c = "cell%d" % i
        cells.append(node(c, "Cell%d" % (i + 1), [rect(0, 0, 220, 260), {
            "type": "ReceiveItemUI", "icon": c + "Icon", "valueText": c + "Value", "skinAnim": c + "Skin"}],
            [image(c + "Bg", 0, 0, 220, 260, CARD),
             image(c + "Icon", 0, 30, 100, 100, sprite=ICONS["Coin"]),
             text(c + "Value", "", 0, -80, 210, 60, 44, GOLD),
             node(c + "Skin", "Skin", [rect(0, -110, 10, 10), {"type": "SkeletonGraphic", "skeletonData": "pip",
                                                               "animationName": "idle", "loop": True}],
                  active=False, scale=[1.6, 1.6, 1])]))
    panel = [text("receiveTitle", "YOU GOT", 0, 250, 800, 100, 72, GOLD),
             node("receiveCells", "Cells", [rect(0, 10, 1300, 280), {"type": "HorizontalLayoutGroup", "spacing": 0,
                                                                     "childAlignment": "MiddleCenter"}], cells),
             button("receiveClaim", -200, -250, 340, 110, GREEN, "CLAIM", 52, name="ReceiveClaim"),
             button("receiveDouble", 200, -250, 340, 110, PURPLE, None, children=[
                 image("receiveDoubleIcon", -110, 0, 64, 64, sprite=ICONS["Ad"]),
                 text("receiveDoubleLabel", "x2", 40, 0, 200, 100, 56)], name="ReceiveDouble")]
    return popup("receiveItem", "PopupReceiveItem", {"claimButton": "receiveClaim", "doubleButton": "receiveDouble",
                                                    "item": ["cell%d" % i for i in range(5)],
                                                    "group": "receiveCells"}, 1500, 680, panel)


def mini_reward():
    panel = [text("miniTitle", "FREE GEMS", 0, 220, 700, 100, 68, GOLD),
             image("miniIcon", 0, 40, 160, 160, sprite=ICONS["Gem"]),
             text("miniValue", "x0", 0, -90, 400, 80, 60, GOLD),
             button("miniClaim", 0, -210, 340, 100, GREEN, "CLAIM", 52),
             close_button("miniClose", 360, 240)]
    return popup("miniReward", "PopupMiniReward", {"closeButton": "miniClose", "claimButton": "miniClaim",
                                                  "valueText": "miniValue"}, 820, 620, panel)


def gift_box():
    panel = [text("boxTitle", "GIFT BOX", 0, 320, 700, 100, 68, GOLD),
             image("boxGlow", 0, 20, 520, 520, "#FFE9A6", "ui/icon_coin", active=False),
             node("boxSkeleton", "Box", [rect(0, -40, 10, 10), {"type": "SkeletonGraphic", "skeletonData": "gift_box",
                                                                "animationName": "idle", "loop": True}],
                  scale=[3, 3, 1]),
             node("boxReward", "Reward", [rect(0, -270, 300, 200)], [
                 image("boxRewardIcon", 0, 30, 120, 120, sprite=ICONS["Coin"]),
                 text("boxRewardValue", "", 0, -70, 300, 60, 48, GOLD)]),
             button("boxClaim", 0, -340, 340, 100, GREEN, "CLAIM", 52)]
    return popup("giftBox", "PopupOpenGiftBox", {"claimButton": "boxClaim", "giftBox": "boxSkeleton",
                                                "openAnim": "open", "openedAnim": "idle", "bg": "boxGlow",
                                                "rewardObj": "boxReward", "gift": "boxRewardIcon",
                                                "valueText": "boxRewardValue"}, 900, 820, panel)


def piggy_bank():
    panel = [text("piggyTitle", "PIGGY BANK", 0, 300, 800, 100, 68, GOLD),
             image("piggyIcon", -120, 150, 120, 120, sprite=ICONS["Coin"]),
             text("piggyCoins", "0", 60, 150, 260, 100, 64, GOLD, "MiddleLeft"),
             image("piggyBarBack", 0, 20, 800, 44, CARD_DARK),
             image("piggyBarFill", 0, 20, 800, 44, GOLD, fillMethod="Horizontal", fillAmount=0),
             text("piggyMileStone1", "", -200, -30, 200, 50, 34, PALE),
             text("piggyMileStone2", "", 400, -30, 200, 50, 34, PALE),
             text("piggyCollect", "", 0, -100, 880, 70, 30, PALE),
             button("piggyClaim", 0, -230, 400, 100, GREEN, None, children=[
                 image("piggyAd", -130, 0, 60, 60, sprite=ICONS["Ad"], active=False),
                 text("piggyPrice", "COLLECT", 20, 0, 300, 90, 48)]),
             close_button("piggyClose", 440, 320)]
    return popup("piggyBank", "PopupPiggyBank", {
        "shopId": "PiggyBank", "closeButton": "piggyClose", "claimButton": "piggyClaim",
        "piggyBankCoinText": "piggyCoins", "collectText": "piggyCollect", "priceText": "piggyPrice",
        "mileStone1Text": "piggyMileStone1", "mileStone2Text": "piggyMileStone2", "progressBar": "piggyBarFill",
        "adObj": "piggyAd", "data": "PiggyBankData"}, 1000, 760, panel)


def golden_ticket():
    panel = [text("ticketTitle", "GOLDEN TICKET", 0, 260, 800, 100, 68, GOLD),
             image("ticketIcon", 0, 70, 200, 200, sprite=ICONS["GoldenTicket"]),
             text("ticketHint", "Watch ads to earn the golden ticket", 0, -80, 800, 60, 34, PALE),
             button("ticketPurchase", 0, -200, 400, 110, PURPLE, None, children=[
                 image("ticketAd", -120, 0, 64, 64, sprite=ICONS["Ad"]),
                 text("ticketPrice", "", 40, 0, 240, 100, 52)]),
             close_button("ticketClose", 400, 280)]
    return popup("goldenTicket", "PopupPurchaseGoldenTicket", {
        "shopId": "GoldenTicket", "closeButton": "ticketClose", "purchaseButton": "ticketPurchase",
        "adObj": "ticketAd", "priceText": "ticketPrice"}, 900, 680, panel)


def rate():
    panel = [text("rateTitle", "RATE US", 0, 180, 700, 100, 68, GOLD),
             node("rateStars", "Stars", [rect(0, 40, 600, 100)],
                  [image("rateStar%d" % i, -200 + i * 100, 0, 80, 80, sprite=ICONS["Star"]) for i in range(5)]),
             text("rateHint", "Enjoying the game? Tell us!", 0, -60, 760, 60, 38, PALE),
             button("rateButton", 0, -180, 340, 100, GREEN, "RATE", 52),
             close_button("rateClose", 380, 200)]
    return popup("rate", "PopupRate", {"closeButton": "rateClose", "rateButton": "rateButton"}, 860, 560, panel)


def write(name, root):
    path = os.path.join(PREFABS, name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(root, f)
    subprocess.run([sys.executable, os.path.join(ROOT, "tools", "jsonfmt.py"), path], check=True)


def main():
    write("PopupShop", shop())
    write("PopupStarterPack", offer("starter", "StarterPack", "STARTER PACK", "StarterPackClose"))
    write("PopupSpecialOffer", offer("special", "SpecialOffer", "SPECIAL OFFER", "SpecialOfferClose"))
    write("PopupLuckyWheel", wheel())
    write("PopupDailyGift", daily_gift())
    write("PopupDailyReward", daily_reward())
    write("PopupCharacterProfile", skins())
    write("PopupUnlockSkin", unlock_skin())
    write("PopupReceiveItem", receive_item())
    write("PopupMiniReward", mini_reward())
    write("PopupOpenGiftBox", gift_box())
    write("PopupPiggyBank", piggy_bank())
    write("PopupPurchaseGoldenTicket", golden_ticket())
    write("PopupRate", rate())


if __name__ == "__main__":
    main()
