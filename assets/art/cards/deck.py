"""The twenty faces, the standard back and the backs that are items."""

from flower_cards import BACK_NUMBERS, FACE_NUMBERS, HEIGHT, WIDTH, card_back, card_face
from svg import picture


def pictures():
    for number in FACE_NUMBERS:
        yield f"card_{number}", picture(WIDTH, HEIGHT, card_face(number))
    for number in BACK_NUMBERS:
        yield f"CardBack{number}/card_back" if number else "card_back", picture(WIDTH, HEIGHT, card_back(number))
