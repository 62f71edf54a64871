"""Content generator of the picture book: art, sounds, voices and fonts."""

_LOADED = False


def load_all():
    """Import every builder module so that all assets are registered."""
    global _LOADED
    if _LOADED:
        return
    _LOADED = True
    from . import ui, story, games, sound, voices, fonts  # noqa: F401
