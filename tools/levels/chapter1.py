"""The first chapter's replay writer, kept under the name its level scripts import."""
from level import replay as timed_replay  # noqa: F401
